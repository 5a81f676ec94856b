/*
 * Two coroutines wait on one flag, isSceneChange, which the "SceneChange" animation event sets.
 * FadeIn starts the closing animation and Closing, which holds the loaded scene back until the
 * flag is up. FadeOut starts the opening animation and Opening, which then frees the board, shows
 * the stage goal and destroys the curtain.
 */
#include "screens/popup_loading_tutorial.h"

#include "blocks/block_manager.h"
#include "effects/animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "foundation/loading_image_manager.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"
#include "services/ads/ad_manager.h"

namespace game {
namespace {

void TapsOff() {
  if (BlockManager* registry = BlockManager::GetInstance()) registry->IsSwapAble = false;
}

}  // namespace

void PopupLoadingTutorial::Awake() {
  TapsOff();
}

// With three pictures, 0 to 2 can show; -1, 3 or an empty slot gives the black curtain.
// ShowPicture indexes without a check, so call this first.
bool PopupLoadingTutorial::ShowsPicture(int imageNum) const {
  return imageNum >= 0 && imageNum < static_cast<int>(LoadingImageList.size()) &&
         LoadingImageList[static_cast<std::size_t>(imageNum)];
}

void PopupLoadingTutorial::ShowPicture(int imageNum) {
  engine::Image* image = TutorialImage.Get();
  if (!image) return;
  image->sprite = LoadingImageList[static_cast<std::size_t>(imageNum)];
  image->gameObject().SetActive(true);
}

void PopupLoadingTutorial::Trigger(std::string_view name) {
  if (auto* animator = gameObject().GetComponent<engine::Animator>(); animator && animator->HasController()) {
    animator->SetTrigger(name);
  } else {
    // Without its animations the curtain has nothing to wait for.
    isSceneChange = true;
  }
}

void PopupLoadingTutorial::FadeIn(float /*Time*/, int ImageNum, std::string_view SceneName) {
  // Cleared before Trigger, which sets it at once when there is no animator; clearing it
  // afterwards would leave Closing waiting forever.
  isSceneChange = false;
  if (ShowsPicture(ImageNum)) {
    ShowPicture(ImageNum);
    Trigger("ImageIn");
  } else {
    Trigger("BlackIn");
  }
  // The name is copied into a string because the coroutine runs on after the caller's view may
  // have gone.
  StartCoroutine(Closing(std::string(SceneName)));
}

engine::Routine PopupLoadingTutorial::Closing(std::string sceneName) {
  load_ = world().LoadSceneAsync(sceneName);
  // Held back straight after the load starts, so even a scene that is ready at once can't cut the
  // closing short.
  load_->allowSceneActivation = false;
  LoadingImageManager::Of(world()).CallLoadingPopup = true;
  co_await engine::WaitForEndOfFrame{};
  // However fast the load, the scene waits for the closing to have played.
  while (!isSceneChange) co_await engine::NextFrame{};
  load_->allowSceneActivation = true;
}

void PopupLoadingTutorial::FadeOut(float /*Time*/, int ImageNum) {
  isSceneChange = false;
  PopupManager* host = ParentHostOrNull();
  if (ShowsPicture(ImageNum)) {
    ShowPicture(ImageNum);
    // The goal popup is made now but kept hidden, so Opening only has to switch it on when the
    // curtain has opened.
    if (engine::GameObject* goal = host ? host->OnClickMissionGuid() : nullptr) {
      missionGuid = goal;
      goal->SetActive(false);  // its set-up runs when it is first shown
    }
    Trigger("ImageOut");
  } else {
    Trigger("BlackOut");
  }
  // The stage music starts with the opening, black or with a picture.
  if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayBGM(1);
  if (AnimationManager::GetInstance()) {
    PlayState::Of(world()).AnimCount.Raise();
    // Remembers that this curtain raised the count, so LowerAnimCount never lowers one it didn't
    // raise.
    countsAsAnimation_ = true;
  }
  StartCoroutine(Opening());
}

engine::Routine PopupLoadingTutorial::Opening() {
  LoadingImageManager::Of(world()).CallLoadingPopup = false;
  // No block manager means no board in this scene, so the play banner is hidden.
  if (!BlockManager::GetInstance()) {
    if (ADManager* ads = ADManager::GetInstance()) ads->HideBanner(EBannerKind::PLAY);
  }
  // Taps stay off for the whole opening, whoever switches them on meanwhile.
  while (!isSceneChange) {
    TapsOff();
    co_await engine::NextFrame{};
  }
  if (BlockManager* registry = BlockManager::GetInstance()) {
    // Swaps come on before the goal is shown, so whatever the goal's set-up does to the flag has
    // the last word.
    registry->IsSwapAble = true;
    if (ADManager* ads = ADManager::GetInstance()) ads->ShowBanner(EBannerKind::PLAY);
    engine::GameObject* goal = missionGuid.Get();
    // The black opening makes no goal popup beforehand, so it is made here.
    if (!goal) {
      PopupManager* host = ParentHostOrNull();
      goal = host ? host->OnClickMissionGuid() : nullptr;
    }
    if (goal) goal->SetActive(true);
  }
  // Lowered before the destruction is asked for; the call from OnDestroy then finds the flag down
  // and does nothing.
  LowerAnimCount();
  world().Destroy(&gameObject());
}

void PopupLoadingTutorial::LowerAnimCount() {
  // Exactly one lower for the raise of the opening, also when the curtain goes early.
  if (!countsAsAnimation_) return;
  countsAsAnimation_ = false;
  PlayState::Of(world()).AnimCount.Lower();
}

void PopupLoadingTutorial::OffPopupSetting() {
  world().Destroy(&gameObject());
}

// Covers a curtain removed before Opening has finished, as OffPopupSetting can do; otherwise the
// count would stay raised.
void PopupLoadingTutorial::OnDestroy() {
  LowerAnimCount();
}

void PopupLoadingTutorial::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "SceneChange") SceneChange();
}

}  // namespace game
