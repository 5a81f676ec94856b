#pragma once
// The coins-gained popup: shows the amount just added, then its animation sets its own coin
// label to the balance before the gain and has every coin label of the scene count up to the
// new one. It has no popup contract: the back key passes over it.

#include <string>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

class UserGold;

class GetCoinPopup : public engine::Component {
 public:
  engine::Handle<UserGold> gold;
  engine::Handle<engine::GameObject> moveObject;
  engine::Handle<engine::Text> goldText;
  // The template of the burst shown over the popup.
  std::string GetCoin_BeforePopup;
  int RewardCoinValue = 0;

  void AnimationStart(int value);
  // Animation hooks, in the order the animation calls them.
  void GoldSetting();
  void ClearRewardSetting(int num);
  void GoldRefrash();
  void End();
  void EndAnimation();
  // A flight of `moveObject` from (0, 180) to its place; no flow of the game starts it.
  engine::Routine CoinRooting();

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// On the coins-gained popup's last animation state: leaving it ends and removes the popup.
class DailyBonusEvent : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// Relays a booster animation's start and end to the popup host, which ignores the back key and
// the pause meanwhile.
class CashItemUseing : public engine::Component {
 public:
  engine::Handle<class PopupManager> Manager;
  void StartItemAnimation();
  void EndItemAnimation();
  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
