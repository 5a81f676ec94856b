/*
 * Opening runs once from Awake: it stops the board, marks the stage as failed, fills the mission
 * rows and joins the gold label to the popup host. Leaving then goes through Leave, where
 * GetButton lets one choice pass and LeaveStage takes over. The ad offer runs beside this: adWait_
 * holds the pending request and rewardPaid_ closes the offer for good once it has paid.
 */
#include "screens/mission_fail_popup.h"

#include <string>

#include "blocks/block_manager.h"
#include "engine/core/world.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/mission_icon.h"
#include "screens/popup_manager.h"
#include "services/ads/rewarded_ad_request.h"
#include "services/firebase_manager.h"
#include "turn/auto_play.h"
#include "turn/stage_manager.h"

namespace game {
// GetButton has to be false from here on, or Leave would return at once and neither the map nor
// the replay button would work. The CountPlayTime(false) here is paired with the
// CountPlayTime(true) in OnDestroy.
void MissionFailPopup::Awake() {
  CountPlayTime(false);
  GetButton = false;
  OnPopupSetting();
}

void MissionFailPopup::OnDestroy() {
  CountPlayTime(true);
}

void MissionFailPopup::OnPopupSetting() {
  if (PopupManager* host = ParentHostOrNull()) host->SetNotchHighlight(true);
  if (SoundManager* sound = SoundManager::GetInstance()) {
    sound->PauseBGM();
    sound->Play(sound->FailPopup);
  }
  ShowMissions();
  if (BlockManager* registry = BlockManager::GetInstance()) {
    registry->IsSwapAble = false;
    registry->SetBlockCollider(false);
  }
  // The stage is over once its fail result stands, however it came to open.
  if (StageManager* stage = StageManager::GetInstance()) stage->MissionFailShow = true;
  const bool series = AutoPlay::Of(world()).IsSeries();
  FirebaseManager::LogEventDirect(series ? "Auto_Stage_Fail" : "Stage_Fail",
                                  {{"StageNumber", std::to_string(PlayState::Of(world()).StageNumber)}});
  if (UserGold* label = Gold.Get()) {
    if (PopupManager* labels = PopupManager::FindOrNull()) labels->GoldAdd(label);
  }
}

// Without a stage manager the list is empty, so ShowMissionGoals hides every icon instead of
// leaving the template's pictures up.
void MissionFailPopup::ShowMissions() {
  const StageManager* stage = StageManager::GetInstance();
  ShowMissionGoals(stage ? stage->preMissions : std::vector<MissionKindPtr>{}, failMissionImages, failMissionTexts,
                   failMissionCheckMark);
}

// The label is taken off here as well as in Leave, so on a first close GoldRemove runs twice for
// the same label and has to accept one already removed.
void MissionFailPopup::OffPopupSetting() {
  if (PopupManager* host = ParentHostOrNull()) host->SetNotchHighlight(false);
  if (UserGold* label = Gold.Get()) {
    if (PopupManager* labels = PopupManager::FindOrNull()) labels->GoldRemove(label);
  }
  OnClickGoMain();
}

void MissionFailPopup::OnClickGoMain() {
  Leave(0);
}

void MissionFailPopup::OnClickRePlay() {
  Leave(1);
}

// The first call wins: after a replay press (1, so toMainScene is false) a later back key asking
// for 0 changes nothing.
void MissionFailPopup::Leave(int sceneValue) {
  if (GetButton) return;
  GetButton = true;
  if (UserGold* label = Gold.Get()) {
    if (PopupManager* labels = PopupManager::FindOrNull()) labels->GoldRemove(label);
  }
  nextSceneValue = sceneValue;
  isNext_ = false;
  LeaveStage(/*toMainScene=*/nextSceneValue == 0);
}

void MissionFailPopup::ShowAd() {
  // One reward per fail result, and one ad asked for at a time.
  if (rewardPaid_ || world().scheduler().IsRunning(adWait_)) return;
  // The callback runs later, so it tests rewardPaid_ again and sets it before paying. With 100
  // gold and a RewardCoinValue of 50 the player ends at 150, once.
  adWait_ = RewardedAdRequest::Ask(*this, *this, ERewardedKind::FAIL, [this] {
    if (rewardPaid_) return;
    rewardPaid_ = true;
    if (PlayerData* player = PlayerData::GetInstance()) player->SetGold(player->Gold() + RewardCoinValue);
    if (PopupManager* host = ParentHostOrNull()) host->GetCoin(RewardCoinValue);
    if (engine::GameObject* button = adButton.Get()) button->SetActive(false);
  });
}

// Stopping the wait leaves rewardPaid_ alone, so the ad button can ask again after a cancel.
void MissionFailPopup::CancelReward() {
  StopCoroutine(adWait_);
}

void MissionFailPopup::OnClickShopButton() {
  FirebaseManager::LogEventIfPresent("Shop", {{"ShopKinds", "Result_Fail_Shop"}});
  if (PopupManager* host = ParentHostOrNull()) host->OnClickShopPlayButton();
}

void MissionFailPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

}  // namespace game
