#include "engine/animation/animator_system.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem() = default;
AnimatorSystem::~AnimatorSystem() = default;

void AnimatorSystem::RegisterController(AnimatorController controller) {
  std::string name = controller.name;
  controllers_[std::move(name)] = std::make_shared<const AnimatorGraph>(std::move(controller));
}

std::shared_ptr<const AnimatorGraph> AnimatorSystem::FindControllerOrNull(std::string_view name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : it->second;
}

void AnimatorSystem::OnAnimate() {
  World* world = World::CurrentOrNull();
  if (!world) return;
  const float deltaTime = world->time().deltaTime;
  // Animators enabled by the events of this pass get their first step in it too. The list is swept
  // only after a pass that met a gone animator; one gone behind the pass is met by the next.
  bool metGone = false;
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* animator = animators_[i].Get();
    if (!animator) {
      metGone = true;
    } else if (animator->IsActiveAndEnabled()) {
      animator->Step(deltaTime, restingAllowed_);
    }
  }
  if (metGone) std::erase_if(animators_, [](const Handle<Animator>& a) { return !a; });
}

}  // namespace engine
