#pragma once
// Base of every behaviour attached to a game object.
//
// Lifecycle: Awake and OnEnable run inside the call that creates or activates the object;
// Start runs before the first Update; OnDisable and OnDestroy run when the object is
// deactivated or destroyed. An inactive object keeps its components' state.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// An event fired by an animator at a time of a state's timeline.
struct AnimationEvent {
  std::string functionName{};
  int intParameter = 0;
  float floatParameter = 0.f;
  std::string stringParameter{};
};

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // True between World::Destroy of this component (or its teardown) and its end.
  bool IsDestroyPending() const { return destroyPending_; }
  // Grows with every component added to the world: orders components by creation.
  std::uint64_t CreationSerial() const { return serial_; }

  // Routines. Starting one on an inactive object logs an error and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  // Most components have no routine, and then the scheduler is not asked.
  void StopAllCoroutines() {
    if (HasRoutines()) StopRoutines();
  }
  // Runs `call` after `delay` scaled seconds (next frame for 0); dropped if the object is
  // deactivated or destroyed first.
  RoutineHandle Invoke(float delay, std::function<void()> call);
  void CancelInvoke();

  // A component whose FixedUpdate has nothing to do until something changes leaves the fixed
  // steps until it is woken: the steps do not visit it at all. Call Sleep only when FixedUpdate
  // would do nothing, and Wake wherever it gets work again.
  void SleepFixedUpdate();
  void WakeFixedUpdate();

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Update, FixedUpdate and LateUpdate: overridden in public by the components that have them.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The object went back to its pool: every handle to this component reads as empty from now on.
  virtual void OnRecycle() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer against this object's 2D collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDrag() {}

  // A named event from an animator on this object.
  virtual void OnAnimationEvent(const AnimationEvent& /*event*/) {}

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentIndex;
  friend class Scheduler;
  friend class PhaseList;

  // The base versions only note that the component has nothing to do in that phase, so the world
  // stops calling it there. Private, so that an override cannot call them (and drop itself too).
  virtual void Update() { skipUpdate_ = true; }
  virtual void FixedUpdate() { skipFixedUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }

  static constexpr std::uint32_t kNoClassId = 0xffffffffu;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool destroyPending_ = false;
  bool skipUpdate_ = false;
  bool skipFixedUpdate_ = false;
  bool skipLateUpdate_ = false;
  bool fixedAsleep_ = false;
  // The world's phase lists it is a member of, one bit each: its end and its sleep leave only those.
  std::uint8_t phaseLists_ = 0;
  std::size_t registryIndex_ = 0;
  std::uint64_t serial_ = 0;            // creation order, never reused; orders the world's type lists
  std::uint32_t classId_ = kNoClassId;  // the concrete class, for GetComponent's remembered casts
  // The scheduler's slots that name this component as their owner, so that the end of a component
  // without routines (most of them) need not ask every slot.
  std::uint32_t routineSlots_ = 0;
  // Whether the scheduler holds any routine of this component: the end or deactivation of one
  // without asks it nothing.
  bool HasRoutines() const { return routineSlots_ > 0; }
  void StopRoutines();
};

}  // namespace engine
