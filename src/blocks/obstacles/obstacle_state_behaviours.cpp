/*
 * Links animation states to the blocks they animate. LavaController moves the object itself,
 * keeping the curve, axis and sprite found on entry for its update and exit. The others keep no
 * state: they look up the block component on the animated object, call it, and skip that call if
 * it is absent.
 */
#include "blocks/obstacles/obstacle_state_behaviours.h"

#include <algorithm>

#include "blocks/obstacles/chameleon_block.h"
#include "blocks/obstacles/duck_pond.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

namespace {

// These must match the bool names of the "Obstacle" controller, since OnStateExit clears exactly
// this list.
constexpr const char* kSides[] = {"UP", "DOWN", "LEFT", "RIGHT"};

}  // namespace

void LavaController::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  sprite = animator.gameObject().GetComponent<engine::SpriteRenderer>();
  const bool up = animator.GetBool("UP");
  vertical = up || animator.GetBool("DOWN");
  float offset = 0.f;
  if (vertical) {
    // The start lies opposite to the spread. For UP and a cell at y = 1.6, the lava slides from
    // 0.8 up to 1.6.
    offset = up ? -kOffset : kOffset;
  } else {
    offset = animator.GetBool("RIGHT") ? -kOffset : kOffset;
  }
  const engine::Vector3 at = animator.transform().Position();
  // The resting place is read from the current position, so the block must already stand on its
  // cell when the state starts.
  const float rest = vertical ? at.y : at.x;
  // Fresh keys at every start, at the times the update reads them: the state's normalised time.
  curve = engine::AnimationCurve::Linear(0.f, rest + offset, 1.f, rest);
  // A relative step, undone by the + 1 in OnStateExit; the two must stay paired or the order
  // drifts with each spread.
  if (sprite) sprite->sortingOrder -= 1;
}

void LavaController::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
  engine::Vector3 at = animator.transform().Position();
  // The clamp holds the lava at its cell if the time runs past 1.
  const float value = curve.Evaluate(std::clamp(state.normalisedTime, 0.f, 1.f));
  (vertical ? at.y : at.x) = value;
  at.z = 0.f;
  animator.transform().SetPosition(at);
}

void LavaController::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (sprite) sprite->sortingOrder += 1;
  // A side left true would send Idle straight back into Spread.
  for (const char* side : kSides) animator.SetBool(side, false);
}

void ChameleonController::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (auto* chameleon = animator.gameObject().GetComponent<ChameleonBlock>()) chameleon->ChameleonAnimEnd();
}

namespace {

void ResetMove(engine::Animator& animator) {
  // The "Obstacle" controller, for one, has no "Move", so the parameter is checked before the
  // reset.
  if (animator.HasParameter("Move")) animator.ResetTrigger("Move");
}

}  // namespace

void BlockAnimationControll::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  ResetMove(animator);
  if (auto* chameleon = animator.gameObject().GetComponent<ChameleonBlock>()) chameleon->ChameleonAnimInit();
}

void BlockAnimationControll::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  ResetMove(animator);
}

void DuckController::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (auto* pond = animator.gameObject().GetComponent<DuckPond>()) pond->DuckSortingLayer();
}

}  // namespace game
