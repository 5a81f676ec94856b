/*
 * Shows the stage's goals before play and blocks swapping on the board meanwhile. Start opens the
 * popup at once, and a tap, the back key or the automatic player closes it. Animation events drive
 * the rest by name: StartAnimation raises the shared AnimCount, EndAnimation lowers it and
 * releases the notch shade, and SerchTutorial starts the tutorial and adds the moves earned by an
 * ad. Each raise needs exactly one lowering, so countsAsAnimation_ remembers an open one up to
 * OnDestroy.
 */
#include "screens/popup_mission_guid.h"

#include <string>

#include "blocks/block_manager.h"
#include "effects/animation_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/play_state.h"
#include "screens/mission_icon.h"
#include "screens/popup_manager.h"
#include "services/ads/ad_manager.h"
#include "services/firebase_manager.h"
#include "turn/auto_play.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

void SetTaps(bool on) {
  if (BlockManager* registry = BlockManager::GetInstance()) registry->IsSwapAble = on;
}

}  // namespace

void PopupMissionGuid::Start() {
  OnPopupSetting();
}

void PopupMissionGuid::OnPopupSetting() {
  if (PopupManager* host = ParentHostOrNull()) host->SetNotchHighlight(true);
  const StageManager* stage = StageManager::GetInstance();
  const std::size_t missions = stage ? stage->preMissions.size() : 0;
  if (missions > mImages.size()) {
    // A stage may list more goals than the popup has places; the first ones are shown.
    engine::Log::Warning("PopupMissionGuid: the stage has " + std::to_string(missions) + " missions and the popup " +
                         std::to_string(mImages.size()) + " places; only those are shown");
  }
  ShowMissionGoals(stage ? stage->preMissions : std::vector<MissionKindPtr>{}, mImages, mTexts);
  SetTaps(false);
  const bool automatic = AutoPlay::Of(world()).tapsByItself;
  FirebaseManager::LogEventIfPresent(automatic ? "Auto_Stage_Start" : "Stage_Start",
                                     {{"StageNumber", std::to_string(PlayState::Of(world()).StageNumber)}});
  // The automatic player has no one to read the goals.
  if (automatic) OffPopupSetting();
}

void PopupMissionGuid::OffPopupSetting() {
  FireOffOrDestroy();
  // Swapping is allowed again as soon as closing is asked for, without waiting for the
  // EndAnimation event.
  SetTaps(true);
}

void PopupMissionGuid::PressedBackKey() {
  OffPopupSetting();
}

void PopupMissionGuid::OnClickScreen() {
  // Despite its name, isTouchable turns true once a tap has been taken. Further taps stop here, so
  // they do not ask for the closing again.
  if (isTouchable) return;
  isTouchable = true;
  OffPopupSetting();
}

void PopupMissionGuid::ShowAD() {
  ADManager* ads = ADManager::GetInstance();
  if (!ads) return;
  // The reward may arrive after the popup is gone, so the callback keeps a handle and gives up
  // when it no longer resolves.
  ads->ShowReward(ERewardedKind::MISSIONGUID, [goal = engine::Handle<PopupMissionGuid>(this)] {
    PopupMissionGuid* self = goal.Get();
    if (!self) return;
    if (auto* animator = self->gameObject().GetComponent<engine::Animator>(); animator && animator->HasController()) {
      // The animator's flag also stores the reward: SerchTutorial reads it back to decide on the
      // extra moves.
      animator->SetBool("IsRewarded", true);
    }
    if (engine::GameObject* button = self->adsButton.Get()) button->SetActive(false);
  });
}

void PopupMissionGuid::StartAnimation() {
  // A repeated event must not raise the count twice, since only one lowering would follow.
  if (!AnimationManager::GetInstance() || countsAsAnimation_) return;
  PlayState::Of(world()).AnimCount.Raise();
  countsAsAnimation_ = true;
}

void PopupMissionGuid::EndAnimation() {
  if (!AnimationManager::GetInstance()) return;
  // The shade is released before the count is looked at, because OnPopupSetting took it whether or
  // not StartAnimation ever ran.
  if (PopupManager* host = ParentHostOrNull()) host->SetNotchHighlight(false);
  if (!countsAsAnimation_) return;
  countsAsAnimation_ = false;
  PlayState::Of(world()).AnimCount.Lower();
}

void PopupMissionGuid::OnDestroy() {
  // Removed before its closing played (a scene change, a host closing everything at once): the
  // turn loop must not wait for it forever.
  if (countsAsAnimation_) PlayState::Of(world()).AnimCount.Lower();
  countsAsAnimation_ = false;
}

void PopupMissionGuid::SerchTutorial() {
  StageManager* stage = StageManager::GetInstance();
  if (!stage) return;
  stage->TutorialStart();
  if (BlockManager::GetInstance() && !stage->TutorialCheck()) {
    SetTaps(true);
    stage->ShowReward_PlayAdButton();
  }
  const auto* animator = gameObject().GetComponent<engine::Animator>();
  if (animator && animator->HasController() && animator->GetBool("IsRewarded")) stage->AddStartMoveCount();
}

void PopupMissionGuid::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "StartAnimation") StartAnimation();
  if (event.functionName == "EndAnimation") EndAnimation();
  if (event.functionName == "SerchTutorial") SerchTutorial();
  PopupSetting::OnAnimationEvent(event);
}

}  // namespace game
