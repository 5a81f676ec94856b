/*
 * Passes a component's requests on to its owner's world, which handles activation, the fixed-step
 * lists and the routine scheduler. Starting a routine or delayed call needs an owner that is
 * active in its hierarchy but does not look at the component's own enabled flag.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// Both parameters are taken by value, so they live in the coroutine's frame through the wait.
Routine DelayedCall(float delay, std::function<void()> call) {
  co_await WaitForSeconds{delay};
  call();
}
}  // namespace

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and no callback runs.
  if (!owner_ || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    world().ComponentActivated(*this);
  } else if (enableCalled_) {
    // OnDisable runs only to match an earlier OnEnable. The flag is cleared first, so code called
    // from OnDisable already sees the pair closed.
    enableCalled_ = false;
    OnDisable();
  }
}

void Component::SleepFixedUpdate() {
  if (!fixedAsleep_ && owner_) owner_->world().SetFixedAsleep(*this, true);
}

void Component::WakeFixedUpdate() {
  if (fixedAsleep_ && owner_) owner_->world().SetFixedAsleep(*this, false);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!owner_ || !owner_->ActiveInHierarchy()) {
    Log::Error("a routine cannot start on the inactive object '" + (owner_ ? owner_->Name() : std::string("?")) +
               "'; activate it first");
    return {};
  }
  return world().scheduler().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
  world().scheduler().Stop(handle);
}
void Component::StopRoutines() {
  world().scheduler().StopAll(this);
}

RoutineHandle Component::Invoke(float delay, std::function<void()> call) {
  if (!owner_ || !owner_->ActiveInHierarchy()) {
    Log::Error("a delayed call cannot start on the inactive object '" + (owner_ ? owner_->Name() : std::string("?")) +
               "'");
    return {};
  }
  // The last argument sets this start apart from StartCoroutine's.
  return world().scheduler().Start(DelayedCall(delay, std::move(call)), this, true);
}

void Component::CancelInvoke() {
  world().scheduler().StopDelayedCalls(this);
}

}  // namespace engine
