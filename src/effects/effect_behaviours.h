#pragma once
// Code attached to one state of an effect's animation: the end of a one-shot effect, the light
// shake of a rainbow going off and the sound of a relic landing.

#include "engine/animation/state_machine_behaviour.h"
#include "foundation/state_exit_behaviours.h"

namespace game {

// Destroys the animated object when the state is left.
class EventAnim : public DestroySelf {};

// Shakes the board lightly (0.5 s, 0.05) when the state is entered.
class NormalRainbowControll : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// Plays the relic-drop sound (63) when the state is left.
class DropRelicSoundPlay : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
