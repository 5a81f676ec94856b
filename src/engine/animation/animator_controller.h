#pragma once
// Animator controllers as data: parameters, states with their timelines (events, property tracks,
// behaviours) and the transitions between them. Scene builders write them with designated
// initialisers and register them by name with the AnimatorSystem; Animator components play them.
//
//   AnimatorController{
//       .name = "Rocket",
//       .parameters = {AnimatorParameter::Trigger("NotX"), AnimatorParameter::Trigger("X")},
//       .states = {{.name = "Idle", .loop = true},
//                  {.name = "Fly", .length = 0.6f, .events = {{.time = 0.6f, .event = {.functionName =
//                  "SetActiveFalse"}}}}},
//       .transitions = {{.from = "Idle", .to = "Fly", .conditions = {AnimatorCondition::Trigger("NotX")}}},
//   };

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;
  int defaultInt = 0;
  float defaultFloat = 0.f;

  static AnimatorParameter Trigger(std::string name);
  static AnimatorParameter Bool(std::string name, bool value = false);
  static AnimatorParameter Int(std::string name, int value = 0);
  static AnimatorParameter Float(std::string name, float value = 0.f);
};

// If: a trigger is set or a bool is true. IfNot: a bool is false. Equals and NotEqual: ints.
// Greater and Less: ints or floats.
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter{};
  float threshold = 0.f;

  static AnimatorCondition Trigger(std::string parameter);
  static AnimatorCondition IsTrue(std::string parameter);
  static AnimatorCondition IsFalse(std::string parameter);
  static AnimatorCondition Equals(std::string parameter, int value);
  static AnimatorCondition NotEqual(std::string parameter, int value);
  static AnimatorCondition Greater(std::string parameter, float value);
  static AnimatorCondition Less(std::string parameter, float value);
};

// A named operation called at a time (seconds) of a state's timeline, on every component of the
// animator's object; in a looping state, once per loop.
struct StateEvent {
  float time = 0.f;
  AnimationEvent event{};
};

// What a property track writes on the animator's object.
enum class AnimatedProperty { LocalPositionX, LocalPositionY, LocalScale, RotationZ, Alpha };

// A curve over a state's seconds. LocalScale sets x and y; Alpha is the first Tintable's. The
// track writes on the animator's object, or with a `path` ("Head/Flame") on the descendant of
// that name; a path that leads nowhere writes nothing.
struct PropertyTrack {
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  AnimationCurve curve{};
  std::string path{};
};

struct AnimatorState {
  std::string name{};
  float length = 1.f;  // seconds; 0 plays through at once
  bool loop = false;
  float speed = 1.f;
  std::vector<StateEvent> events{};
  std::vector<PropertyTrack> tracks{};
  std::vector<BehaviourFactory> behaviours{};
};

// The `from` of a transition that may leave whatever state is playing.
inline constexpr std::string_view kAnyState = "Any State";

struct AnimatorTransition {
  std::string from{};  // a state's name, or kAnyState
  std::string to{};
  std::vector<AnimatorCondition> conditions{};  // all must hold; the triggers among them are used up
  // With an exit time the transition waits until the state has played that far (normalised; 1 is
  // its end); from then on it is taken in the first step in which its conditions hold.
  bool hasExitTime = false;
  float exitTime = 1.f;
  bool canTransitionToSelf = true;  // from kAnyState: may restart the state it leads to
};

struct AnimatorController {
  std::string name{};
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorState> states{};
  std::vector<AnimatorTransition> transitions{};
  std::string defaultState{};  // empty: the first state
};

// A controller checked and indexed for playing. Entries that cannot work (a transition to an
// unknown state, a condition on a missing parameter) are dropped with a log line naming them.
class AnimatorGraph {
 public:
  struct Condition {
    ConditionMode mode = ConditionMode::If;
    int parameter = 0;
    float threshold = 0.f;
  };
  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    bool canTransitionToSelf = true;
  };

  explicit AnimatorGraph(AnimatorController controller);

  const std::string& Name() const { return controller_.name; }
  const std::vector<AnimatorParameter>& Parameters() const { return controller_.parameters; }
  int StateCount() const { return static_cast<int>(controller_.states.size()); }
  // Events come sorted by time.
  const AnimatorState& State(int index) const { return controller_.states[static_cast<std::size_t>(index)]; }
  int DefaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;  // -1 when missing
  int FindParameter(std::string_view name) const;
  const std::vector<Transition>& AnyStateTransitions() const { return anyState_; }
  const std::vector<Transition>& TransitionsFrom(int state) const {
    return fromState_[static_cast<std::size_t>(state)];
  }

 private:
  bool Index(const AnimatorTransition& source, Transition& out) const;
  void Problem(const std::string& what) const;

  AnimatorController controller_;
  int defaultState_ = -1;
  std::vector<Transition> anyState_;
  std::vector<std::vector<Transition>> fromState_;
};

}  // namespace engine
