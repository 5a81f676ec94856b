#pragma once
// Plays an animator controller on its object: keeps the parameters, the current state and its
// time, fires the state's events to every component of the object, writes its property tracks
// and takes transitions. It advances in the animate phase only while its object is active and
// it is enabled; being deactivated or disabled puts it back to the default state with the
// parameters' defaults, and it enters that state again at its next step.
//
// Within one step: a state entered in this step starts at its time 0 (the events at 0 fire) and
// advances from the next step on, as a routine's wait started in the same frame would; otherwise
// the state advances by the frame time and the events in the time passed fire, each once. Then
// transitions are taken; one taken at its exit time hands the time past that point on to the next
// state. Transitions are instant.
//
// An animator at rest (a state without tracks, events or behaviours, no transition ready and none
// waiting for an exit time still ahead) only counts its time until a parameter is set, a state is
// played or it is reset: nothing else can change what it does.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class AnimatorSystem;

class Animator : public Component {
 public:
  // The controller is looked up by name among those registered with the AnimatorSystem.
  explicit Animator(std::string controllerName = {});
  ~Animator() override;

  // Starts over in the named controller's default state; an unknown name leaves it idle.
  void SetController(std::string_view name);
  bool HasController() const { return graph_ != nullptr; }
  // The controller declares a parameter of that name (false without a controller).
  bool HasParameter(std::string_view name) const { return graph_ && graph_->FindParameter(name) >= 0; }
  // Some state of the controller fires an event of that name (false without a controller).
  bool HasEvent(std::string_view functionName) const;

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Moves to the state at its next step, at the given normalised time.
  void Play(std::string_view state, float normalisedTime = 0.f);
  // Empty without a controller.
  const std::string& CurrentStateName() const;
  // Seconds in the state over its length; keeps growing past 1 (one per loop).
  float NormalisedTime() const;

  // Multiplies every state's own speed.
  float Speed() const { return speed_; }
  void SetSpeed(float speed);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;

  struct Value {
    bool flag = false;
    int integer = 0;
    float real = 0.f;
  };

  // `mayRest`: the animator may go to rest at the end of this step (see CanRest).
  void Step(float deltaTime, bool mayRest);
  // Nothing but the time can change until a parameter is set, a state is played or it is reset.
  bool CanRest() const;
  // The state's time with the frames slept through at rest counted in, each as its step would.
  double RestedTime() const;
  // Ends a rest, its time brought up to now.
  void Wake();
  // Points the animator at the controller named `controllerName_` and starts over in it.
  void BindController();
  void Reset();
  void Enter(int state, double time);
  void Exit();
  void Advance(double seconds);
  void TakeTransitions(double advanced);
  const AnimatorGraph::Transition* FindReadyTransition() const;
  bool IsReady(const AnimatorGraph::Transition& transition) const;
  void FireEvents(double after, double upTo);
  void Deliver(const AnimationEvent& event);
  void ApplyTracks();
  // Calls `hook` on every behaviour of the current state; false once one reset the animator.
  template <class Hook>
  bool NotifyBehaviours(Hook hook);
  AnimatorStateInfo Info() const;
  double Rate() const;
  Value* FindValue(std::string_view name, AnimatorParameterType type, const char* caller);
  const Value* FindValue(std::string_view name, AnimatorParameterType type, const char* caller) const;
  // True when a callback reset or re-pointed the animator since `generation`.
  bool WasReset(std::uint32_t generation) const { return generation_ != generation; }

  std::string controllerName_;
  std::shared_ptr<const AnimatorGraph> graph_;
  std::vector<Value> values_;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state, made on entry
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> retiredBehaviours_;
  // Controllers replaced since the last step began: a step under way may still read them.
  std::vector<std::shared_ptr<const AnimatorGraph>> retiredGraphs_;
  int state_ = -1;
  double time_ = 0.0;         // seconds into the current state
  bool entered_ = false;      // the current state's entry has run
  bool resting_ = false;      // see CanRest: the system's walk passes it over
  std::size_t restFrom_ = 0;  // the first frame of the system's record the rest has not counted
  struct PendingPlay {
    int state = 0;
    double time = 0.0;
  };
  std::optional<PendingPlay> pendingPlay_;
  std::uint32_t generation_ = 0;
  Handle<Animator> registration_;     // empty when the system does not (or no longer) hold this one
  AnimatorSystem* system_ = nullptr;  // set with the registration
  std::size_t listIndex_ = 0;         // the place in the system's list
  float speed_ = 1.f;
};

}  // namespace engine
