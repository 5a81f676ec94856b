#pragma once
// Behaviours attached to a state of an animator controller that tidy up when the state is left:
// one-shot effects remove or hide their holder, or hide themselves, at the end of their clip.

#include "engine/animation/state_machine_behaviour.h"

namespace game {

// Destroys the parent object of the animated object.
class DestroyParent : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// Deactivates the parent object of the animated object.
class SetActiveParent : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// The same as SetActiveParent under the second name controllers use for it.
class SetActivePerrent : public SetActiveParent {};

// Destroys the animated object itself (a one-shot burst).
class DestroySelf : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// Deactivates the animated object itself.
class SubPartActive : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
