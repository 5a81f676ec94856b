/*
 * Passes the entry or exit of an animation state on to a listener component of the animated
 * object, which shakes the board or plays the sound; without that listener nothing happens.
 */
#include "effects/effect_behaviours.h"

#include "effects/anim_event_listener.h"
#include "effects/animation_listener.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace game {

void NormalRainbowControll::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (auto* listener = animator.gameObject().GetComponent<AnimEventListener>()) listener->BoardShaking(0.5f, 0.05f);
}

void DropRelicSoundPlay::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (auto* listener = animator.gameObject().GetComponent<AnimationListener>()) listener->Play(63);
}

}  // namespace game
