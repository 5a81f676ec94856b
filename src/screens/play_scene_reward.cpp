#include "screens/play_scene_reward.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "screens/popup_manager.h"
#include "services/ads/ad_manager.h"

namespace game {

void PlaySceneReward::ItemChange() {
  ranNum = engine::Random::Range(0, 4);
  for (std::size_t i = 0; i < rewardItemObj.size(); ++i) {
    if (engine::GameObject* picture = rewardItemObj[i].Get()) picture->SetActive(static_cast<int>(i) == ranNum);
  }
}

void PlaySceneReward::ShowAd() {
  ADManager* ads = ADManager::GetInstance();
  // With no advertisement ready the wait cover would stay up with nothing to take it down.
  if (!ads || !ads->IsRewardAdLoad(ERewardedKind::PLAYSCENE)) {
    engine::Log::Info("PlaySceneReward: no advertisement is ready; the offer stays");
    return;
  }
  if (PopupManager* host = PopupManager::FindOrNull()) host->ExceptionPopup();
  ads->ShowReward(ERewardedKind::PLAYSCENE, [offer = engine::Handle<PlaySceneReward>(this)] {
    PlaySceneReward* self = offer.Get();
    if (!self) return;
    // The special comes from the block registry's start item, which flies in with the board
    // effects; the offer is spent and its wait cover goes.
    if (PopupManager* host = PopupManager::FindOrNull()) host->DeleteExceptionPopup();
    self->gameObject().SetActive(false);
  });
}

}  // namespace game
