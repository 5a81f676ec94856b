/*
 * Each handler runs when an animator leaves a state and destroys or deactivates one object, either
 * the animated object or its parent. The parent versions look it up through ParentOrNull and do
 * nothing for an object without one.
 */
#include "foundation/state_exit_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {
namespace {

// Goes from transform to transform and then to the owning object, so callers have a single pointer
// to test.
engine::GameObject* ParentOrNull(engine::Animator& animator) {
  engine::Transform* parent = animator.transform().Parent();
  return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

void DestroyParent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (engine::GameObject* parent = ParentOrNull(animator)) animator.world().Destroy(parent);
}

void SetActiveParent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  if (engine::GameObject* parent = ParentOrNull(animator)) parent->SetActive(false);
}

void DestroySelf::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  animator.world().Destroy(&animator.gameObject());
}

void SubPartActive::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  animator.gameObject().SetActive(false);
}

}  // namespace game
