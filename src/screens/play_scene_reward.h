#pragma once
// The in-play rewarded offer: a special block (0 vertical rocket, 1 horizontal rocket, 2 bomb,
// 3 rainbow) that a watched advertisement drops onto a random plain block. While its ad loads
// the offer waits on the wait popup.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "services/ads/reward_popup_host.h"

namespace game {

class PlaySceneReward : public engine::Component, public RewardAsker {
 public:
  int ranNum = 0;
  // One picture per special, in the order above.
  std::vector<engine::Handle<engine::GameObject>> rewardItemObj;

  // Draws the special on offer and shows only its picture.
  void ItemChange();
  // The offer's button.
  void ShowAd();
  // The wait popup's cancel.
  void CancelReward() override { StopAllCoroutines(); }
  void CloseRewardPopup() override {}
};

}  // namespace game
