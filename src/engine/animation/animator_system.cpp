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

namespace {
// Frames recorded before the times of the animators at rest are brought up to date and the record
// starts over: a rest may last the whole session.
constexpr std::size_t kRestRecordFrames = 1024;
}  // namespace

void AnimatorSystem::Add(Animator& animator) {
  animator.system_ = this;
  animator.listIndex_ = animators_.size();
  animators_.push_back(animator.registration_);
}

void AnimatorSystem::SetRestingAllowed(bool allowed) {
  if (!allowed) {
    for (const Handle<Animator>& handle : animators_) {
      if (Animator* animator = handle.Get()) animator->Wake();
    }
  }
  restingAllowed_ = allowed;
}

void AnimatorSystem::FoldRests() {
  for (const Handle<Animator>& handle : animators_) {
    Animator* animator = handle.Get();
    if (!animator || !animator->resting_) continue;
    animator->time_ = animator->RestedTime();
    animator->restFrom_ = 0;
  }
  restDeltas_.clear();
}

void AnimatorSystem::OnAnimate() {
  World* world = World::CurrentOrNull();
  if (!world) return;
  const float deltaTime = world->time().deltaTime;
  if (restDeltas_.size() >= kRestRecordFrames) FoldRests();
  restDeltas_.push_back(deltaTime);
  // Animators enabled by the events of this pass get their first step in it too. The list is swept
  // only after a pass that met a gone animator; one gone behind the pass is met by the next. An
  // animator at rest is active and enabled (leaving either resets it, which ends the rest).
  bool metGone = false;
  walking_ = true;
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    cursor_ = i;
    Animator* animator = animators_[i].Get();
    if (!animator) {
      metGone = true;
    } else if (!animator->resting_ && animator->IsActiveAndEnabled()) {
      animator->Step(deltaTime, restingAllowed_);
    }
  }
  walking_ = false;
  if (!metGone) return;
  std::erase_if(animators_, [](const Handle<Animator>& a) { return !a; });
  for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->listIndex_ = i;
}

}  // namespace engine
