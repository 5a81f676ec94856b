/*
 * Stands between a screen that asked for an ad and the ad's arrival. It blocks swaps while up, and
 * ends by cancel, by the loader closing it, or by the player after LoadFail has set isLoaded. Each
 * of these ends in OffPopupSetting, which releases the board and tells the asker.
 */
#include "screens/not_rewarded_ads_popup.h"

#include "blocks/block_manager.h"
#include "engine/core/world.h"
#include "screens/get_coin_popup.h"
#include "screens/localized_text.h"
#include "screens/popup_manager.h"

namespace game {

void NotRewardedAdsPopup::Awake() {
  if (engine::GameObject* close = CloseButton.Get()) close->SetActive(false);
  OnPopupSetting();
}

// RewardAsker is not a component itself, so the handle keeps the asker's component and Asker()
// casts back, giving nullptr when none was set.
void NotRewardedAdsPopup::SetRequestAdsButton(RewardAsker* asker) {
  if (!asker) return;
  requestAdsButton = RewardPopupHost::ComponentOf(*asker);
}

RewardAsker* NotRewardedAdsPopup::Asker() const {
  return requestAdsButton ? dynamic_cast<RewardAsker*>(requestAdsButton.Get()) : nullptr;
}

void NotRewardedAdsPopup::OnPopupSetting() {
  if (BlockManager* registry = BlockManager::GetInstance()) registry->IsSwapAble = false;
}

void NotRewardedAdsPopup::LoadFail() {
  isLoaded = true;
  if (engine::GameObject* close = CloseButton.Get()) close->SetActive(true);
  if (LocalizedText* text = localize_0.Get()) text->SetTerm("NoReward_0");
  if (LocalizedText* text = localize_1.Get()) text->SetTerm("NoReward_1");
}

void NotRewardedAdsPopup::CancelShowReward() {
  if (RewardAsker* asker = Asker()) asker->CancelReward();
  OffPopupSetting();
}

void NotRewardedAdsPopup::PressedBackKey() {
  if (isLoaded) OffPopupSetting();
}

// The button sound plays once the game has its sound manager.
void NotRewardedAdsPopup::OnButtonClick() {}

void NotRewardedAdsPopup::OffPopupSetting() {
  // Its close button, its cancel, the back key and the asker's loaded ad may all end it.
  if (closed) return;
  // Set before the calls below, so a close that comes back through the asker or the host ends at
  // the check above.
  closed = true;
  PopupManager* host = ParentHostOrNull();
  if (BlockManager* registry = BlockManager::GetInstance()) {
    // Swaps return only if no other popup is left under the host. This popup and children already
    // being destroyed don't count; with a shop still open the board stays blocked.
    bool otherPopup = false;
    if (host) {
      for (int i = 0; i < host->transform().ChildCount(); ++i) {
        const engine::GameObject& child = host->transform().GetChild(i)->gameObject();
        if (&child == &gameObject() || child.IsDestroyPending()) continue;
        otherPopup |= child.GetComponent<PopupSetting>() != nullptr || child.GetComponent<GetCoinPopup>() != nullptr;
      }
    }
    if (!otherPopup) registry->IsSwapAble = true;
  }
  if (host) host->DeleteExceptionPopup();
  if (RewardAsker* asker = Asker()) asker->CloseRewardPopup();
  world().Destroy(&gameObject());
}

}  // namespace game
