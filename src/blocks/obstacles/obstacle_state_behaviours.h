#pragma once
// Code on the states of the obstacles' animations: the lava's spread, the chameleon's colour
// change, the reset of a block's move trigger and the duck pond's re-sort.

#include "engine/animation/animation_curve.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// A new lava block slides from the lava that spread into its own cell, along the side the
// obstacle phase named with one of the bools "UP", "DOWN", "LEFT" or "RIGHT", drawn one order
// lower while it slides.
class LavaController : public engine::StateMachineBehaviour {
 public:
  // How far the new lava starts from its cell: one cell.
  static constexpr float kOffset = 0.8f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

 private:
  // Over the state's normalised time, from the spreading lava (0) to the cell (1).
  engine::AnimationCurve curve;
  bool vertical = false;
  engine::SpriteRenderer* sprite = nullptr;
};

// The colour-change state of a chameleon: when it ends, the new colour is the one shown.
class ChameleonController : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// On a block state: the trigger "Move" is reset when the state starts and when it ends, and a
// chameleon's colour change starts from its old colour.
class BlockAnimationControll : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// On the duck pond's states: when one starts, the duck and the cover take their orders for the
// box's hit points and the animation reads those hit points.
class DuckController : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
