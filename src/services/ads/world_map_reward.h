#pragma once
// The world map's timed reward button: a rewarded ad pays coins and starts a cooldown, shown as
// a minutes-and-seconds countdown on a greyed twin of the button. The time of the last reward is
// kept in the player's progress, so the cooldown runs on while the game is closed.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace game {

class WorldMapReward : public engine::Component {
 public:
  // The button that can be pressed; its press runs ShowAd.
  engine::Handle<engine::GameObject> enableRewardButton;
  // The greyed button of the cooldown.
  engine::Handle<engine::GameObject> disableRewardButton;
  engine::Handle<engine::Text> timeText;
  float CoolTime = 0.f;  // seconds after a reward
  int RewardedCoin = 0;

  // "4:59" for 299.7 s: whole minutes unpadded, a colon, the seconds in two digits.
  static std::string CountdownText(float remainingSeconds);

  void ShowAd();
  void Start() override;

 private:
  void Reward();
  engine::Routine Countdown();
};

}  // namespace game
