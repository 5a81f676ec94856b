/*
 * ranNum links the two steps: ItemChange draws it, and the ad's callback reads it only when
 * paying, so a draw in between would change the block given.
 */
#include "screens/play_scene_reward.h"

#include "blocks/block_manager.h"
#include "engine/platform/random.h"
#include "services/ads/rewarded_ad_request.h"

namespace game {

void PlaySceneReward::ItemChange() {
  ranNum = engine::Random::Range(0, 4);
  for (std::size_t i = 0; i < rewardItemObj.size(); ++i) {
    if (engine::GameObject* picture = rewardItemObj[i].Get()) picture->SetActive(static_cast<int>(i) == ranNum);
  }
}

void PlaySceneReward::ShowAd() {
  // Ends an earlier wait, so repeated presses leave one request.
  StopAllCoroutines();
  RewardedAdRequest::Ask(*this, *this, ERewardedKind::PLAYSCENE, [this] {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->AddStartItem(ranNum);
    gameObject().SetActive(false);
  });
}

}  // namespace game
