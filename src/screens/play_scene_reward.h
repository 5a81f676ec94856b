#pragma once
// The in-play rewarded offer: a special block (0 vertical rocket, 1 horizontal rocket, 2 bomb,
// 3 rainbow) that a watched advertisement drops onto a random plain block.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace game {

class PlaySceneReward : public engine::Component {
 public:
  int ranNum = 0;
  // One picture per special, in the order above.
  std::vector<engine::Handle<engine::GameObject>> rewardItemObj;

  // Draws the special on offer and shows only its picture.
  void ItemChange();
  // The offer's button.
  void ShowAd();
};

}  // namespace game
