/*
 * Takes a popup through opening and closing. Both directions look for the host on the parent
 * object, switch its shade, register or unregister the coin label and set the taps. Nothing here
 * remembers how a popup was opened, so the closing call must pass the same coversBoard. Removal
 * then goes through the animator's "Off" trigger and the later "DestroyPopup" event, or happens at
 * once.
 */
#include "screens/popup_setting.h"

#include "blocks/block_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"
#include "screens/user_gold.h"
#include "services/ads/ad_manager.h"

namespace game {
namespace {

// The values are written, not counted, so the last call wins. Without a block manager nothing
// happens.
void SetTaps(bool on, bool colliders) {
  BlockManager* registry = BlockManager::GetInstance();
  if (!registry) return;
  registry->IsSwapAble = on;
  if (colliders) registry->SetBlockCollider(on);
}

}  // namespace

PopupManager* PopupSetting::ParentHostOrNull() const {
  const engine::Transform* parent = transform().Parent();
  return parent ? parent->gameObject().GetComponent<PopupManager>() : nullptr;
}

void PopupSetting::OpenAsUsual(bool coversBoard) {
  if (PopupManager* host = ParentHostOrNull()) host->SetNotchHighlight(true);
  PlaySound("Popup");
  // The label goes to the host given by FindOrNull, not to the parent, so a popup standing
  // elsewhere can still register.
  if (UserGold* label = Gold.Get()) {
    if (PopupManager* host = PopupManager::FindOrNull()) host->GoldAdd(label);
  }
  SetTaps(false, coversBoard);
}

void PopupSetting::CloseAsUsual(bool coversBoard) {
  ReleaseAsUsual(coversBoard);
  FireOffOrDestroy();
}

void PopupSetting::ReleaseAsUsual(bool coversBoard) {
  if (PopupManager* host = ParentHostOrNull()) host->SetNotchHighlight(false);
  PlaySound("Popup");
  if (UserGold* label = Gold.Get()) {
    if (PopupManager* host = PopupManager::FindOrNull()) host->GoldRemove(label);
  }
  SetTaps(true, coversBoard);
}

void PopupSetting::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "DestroyPopup") world().Destroy(&gameObject());
}

void PopupSetting::FireOffOrDestroy() {
  // An animator without a controller could play no closing animation, and so would never raise the
  // event that removes the popup.
  if (engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
      animator && animator->HasController()) {
    animator->SetTrigger("Off");
  } else {
    world().Destroy(&gameObject());
  }
}

void PopupSetting::LeaveStage(bool toMainScene) {
  PopupManager* host = ParentHostOrNull();
  if (!host) return;
  if (toMainScene) {
    host->CallLoadingTutorialPop("MainScene", 100);
  } else {
    host->CallLoadingTutorialPop("GameScene", 0);
  }
}

void PopupSetting::CountPlayTime(bool on) {
  if (ADManager* ads = ADManager::GetInstance()) ads->SetInterstitialTimer(on);
}

}  // namespace game
