/*
 * Runs a rewarded-ad button from press to payout. ShowAds passes GetReward to RewardedAdRequest as
 * the callback, and the handle it gets back tells whether a wait is running, which the loading
 * animation follows. That wait is one of this component's coroutines, so StopAllCoroutines, in a
 * new press or in CancelReward, ends it before its ad shows. PlacementOf and GetReward both read
 * RewardType, one at the press and one at the payout, so a type changed in between would pay for a
 * different placement.
 */
#include "services/ads/reward_ads_button.h"

#include "blocks/block_manager.h"
#include "engine/animation/animator.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "foundation/player_data.h"
#include "services/ads/rewarded_ad_request.h"

namespace game {

ERewardedKind RewardAdsButton::PlacementOf(ERewardType type) {
  switch (type) {
    case ERewardType::MAIN:
      return ERewardedKind::WORLDMAP;
    case ERewardType::PLAY:
      return ERewardedKind::PLAYSCENE;
    case ERewardType::MOVE:
      return ERewardedKind::MISSIONGUID;
    case ERewardType::RESULT:
      return ERewardedKind::FAIL;
    case ERewardType::ROULETTE:
      return ERewardedKind::ROULETTE;
    case ERewardType::SHOP:
      return ERewardedKind::BUYITEM;
    case ERewardType::CONTINUE:
      return ERewardedKind::CONTINUE;
  }
  // Reached only by a value outside the enumerators; the switch has no default.
  return ERewardedKind::WORLDMAP;
}

void RewardAdsButton::Start() {
  _image = gameObject().GetComponent<engine::Image>();
  if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
    SetActiveMode(false);
    isNetworkOk = false;
  }
  if (RewardType == ERewardType::PLAY) ItemChange();
}

void RewardAdsButton::Update() {
  // The connection coming back later does not bring the button back.
  if (!isNetworkOk) SetActiveMode(false);
}

void RewardAdsButton::SetActiveMode(bool value) {
  for (const auto& picture : RewardImageObj) {
    if (engine::GameObject* object = picture.Get()) object->SetActive(value);
  }
  gameObject().SetActive(value);
}

void RewardAdsButton::ItemChange() {
  if (RewardType != ERewardType::PLAY) return;
  // The draw is kept in ranNum until GetReward passes it to AddStartItem, so the icon on show and
  // the booster paid are the same. A draw of 2 turns on entry 2 and turns the others off.
  ranNum = engine::Random::Range(0, 4);
  for (std::size_t i = 0; i < rewardItemObj.size(); ++i) {
    if (engine::GameObject* icon = rewardItemObj[i].Get()) icon->SetActive(static_cast<int>(i) == ranNum);
  }
}

void RewardAdsButton::SetAdsLoading(bool value) {
  if (engine::Animator* anim = animator.Get()) anim->SetBool("AdsLoading", value);
}

void RewardAdsButton::ShowAds() {
  SetAdsLoading(false);
  // Ends the wait of an earlier press; otherwise two waits could each show an ad and each pay.
  StopAllCoroutines();
  const engine::RoutineHandle wait =
      RewardedAdRequest::Ask(*this, *this, PlacementOf(RewardType), [this] { GetReward(); });
  // While the wait popup waits for the ad, the button shows that it is loading.
  if (wait) SetAdsLoading(true);
}

void RewardAdsButton::GetReward() {
  PlayerData* player = PlayerData::GetInstance();
  if (!player) return;
  if (RewardPopupHost* host = RewardPopupHost::FindOrNull()) {
    switch (RewardType) {
      case ERewardType::MAIN:
      case ERewardType::RESULT:
      case ERewardType::SHOP:
        host->GetCoin(RewardCoin);
        player->SetGold(player->Gold() + RewardCoin);
        break;
      case ERewardType::PLAY:
        if (BlockManager* blocks = BlockManager::GetInstance()) blocks->AddStartItem(ranNum);
        break;
      case ERewardType::MOVE:
        if (engine::Animator* anim = animator.Get()) anim->SetBool("IsRewarded", true);
        break;
      // Nothing is paid for this type here; the button only leaves its loading state and hides.
      case ERewardType::ROULETTE:
        break;
      case ERewardType::CONTINUE:
        host->RewardContinueStage();
        break;
    }
  }
  SetAdsLoading(false);
  SetActiveMode(false);
}

// Stopping the coroutines drops the reward callback together with the wait that holds it, so a
// load that arrives later shows no ad for this press.
void RewardAdsButton::CancelReward() {
  SetAdsLoading(false);
  StopAllCoroutines();
}

// Leaves the coroutines alone, unlike CancelReward: the popup is also closed when the ad has
// arrived, at a point where the wait still has to call ShowReward.
void RewardAdsButton::CloseRewardPopup() {
  SetAdsLoading(false);
}

}  // namespace game
