#include "screens/buy_to_remain_move_popup.h"

#include <algorithm>
#include <string>

#include "blocks/block_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"
#include "services/ads/reward_ads_button.h"
#include "services/firebase_manager.h"
#include "turn/auto_play.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// "Continue_Coin1" to "Continue_Coin3": the offer number plus 1, at most 3.
std::string ContinueEventName(int offer) {
  return "Continue_Coin" + std::to_string(std::min(offer + 1, 3));
}

}  // namespace

void BuyToRemainMovePopup::Awake() {
  CountPlayTime(false);
  OnPopupSetting();
}

void BuyToRemainMovePopup::Start() {
  AutoPlay& autoPlay = AutoPlay::Of(world());
  if (autoPlay.IsSeries()) {
    // A test series takes no continue: it goes on with its next play.
    FirebaseManager::LogEventDirect("Auto_Stage_Fail",
                                    {{"StageNumber", std::to_string(PlayState::Of(world()).StageNumber)}});
    const SeriesStep next = autoPlay.nextPlay();
    if (PopupManager* host = ParentHostOrNull()) host->CallLoadingTutorialPop(next.scene, next.image);
    return;
  }
  // The automatic player declines every continue.
  if (autoPlay.tapsByItself) OffPopupSetting();
}

void BuyToRemainMovePopup::OnPopupSetting() {
  OpenAsUsual(/*coversBoard=*/true);
  isBuyMove = false;
}

void BuyToRemainMovePopup::WhatCountToContinue(int Count) {
  ContinueCount = Count;
  const std::string price = std::to_string(StageManager::ContinuePrice(Count));
  for (const auto& label : payGold) {
    if (engine::Text* text = label.Get()) text->text = price;
  }
  // Offer 0 shows the moves, offer 1 also the bomb, every later one the rainbow as well.
  const int shown = std::clamp(Count, 0, 2);
  for (std::size_t i = 0; i < itemList.size(); ++i) SetActive(itemList[i], static_cast<int>(i) <= shown);
  const bool forAnAd = Count <= 0;
  SetActive(continueButton, !forAnAd);
  for (const auto& button : rewardContinueButtons) SetActive(button, forAnAd);
}

void BuyToRemainMovePopup::OnClickContinueStage() {
  StageManager* stage = StageManager::GetInstance();
  if (closing_ || !stage) return;
  const PlayerData* player = PlayerData::GetInstance();
  const int price = StageManager::ContinuePrice(ContinueCount);
  if (!player || player->Gold() < price) {
    FirebaseManager::LogEventIfPresent("Shop", {{"ShopKinds", "BuyMove_Fail"}});
    if (PopupManager* host = ParentHostOrNull()) host->OnClickShopPlayButton();
    return;
  }
  // The coins are taken by the stage rules once the offer has closed; until then the
  // out-of-moves fail waits.
  isBuyMove = true;
  stage->IsAddMoveCount = true;
  ContinueCount = std::min(ContinueCount, 2);
  OffPopupSetting();
  FirebaseManager::LogEventIfPresent(ContinueEventName(ContinueCount), {{"Continue", "True"}});
}

void BuyToRemainMovePopup::ShowAd() {
  if (closing_) return;
  for (const auto& button : rewardContinueButtons) {
    engine::GameObject* object = button.Get();
    RewardAdsButton* reward = object ? object->GetComponent<RewardAdsButton>() : nullptr;
    if (reward && reward->RewardType == ERewardType::CONTINUE) {
      reward->ShowAds();
      return;
    }
  }
}

void BuyToRemainMovePopup::RewardContinue() {
  if (closing_) return;
  isrewardContinue = true;
  // As after a paid continue, the fail waits until the extra moves have come.
  if (StageManager* stage = StageManager::GetInstance()) stage->IsAddMoveCount = true;
  for (const auto& button : rewardContinueButtons) SetActive(button, false);
  SetActive(continueButton, true);
  OffPopupSetting();
}

void BuyToRemainMovePopup::OnClickShopButton() {
  FirebaseManager::LogEventIfPresent("Shop", {{"ShopKinds", "BuyMove_Shop"}});
  if (PopupManager* host = ParentHostOrNull()) host->OnClickShopPlayButton();
}

void BuyToRemainMovePopup::OffPopupSetting() {
  // The back key, a decline and an accepted offer may all reach here; only the first closes.
  if (closing_) return;
  closing_ = true;
  if (BlockManager* registry = BlockManager::GetInstance()) registry->SetBlockCollider(true);
  PopupManager* host = ParentHostOrNull();
  if (host) host->SetNotchHighlight(false);
  PlaySound("Popup");
  if (UserGold* label = Gold.Get()) {
    if (PopupManager* labels = PopupManager::FindOrNull()) labels->GoldRemove(label);
  }
  // Back on before the fail result opens, which switches the play-time count off again for as
  // long as it stands.
  CountPlayTime(true);
  if (!isBuyMove && !isrewardContinue) {
    if (host) host->OnMissionFail();
    ContinueCount = std::min(ContinueCount, 2);
    FirebaseManager::LogEventIfPresent(ContinueEventName(ContinueCount), {{"Continue", "False"}});
  }
  const engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  const bool animated = animator && animator->HasController();
  FireOffOrDestroy();
  // Without a closing animation nothing else would call it.
  if (!animated) ContinueCheck();
}

void BuyToRemainMovePopup::ContinueCheck() {
  if (checked_) return;
  checked_ = true;
  StageManager* stage = StageManager::GetInstance();
  if (!stage) return;
  if (isBuyMove) {
    stage->ContinueStage();
  } else if (isrewardContinue) {
    stage->rewardContinue();
  }
}

void BuyToRemainMovePopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

void BuyToRemainMovePopup::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "ContinueCheck") ContinueCheck();
  PopupSetting::OnAnimationEvent(event);
}

}  // namespace game
