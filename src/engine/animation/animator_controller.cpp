/*
 * Turns a controller described by names into a graph that can be walked by index. The constructor
 * first puts the states in order, then picks the default state, then has Index resolve each
 * transition's states and parameters. Mistakes in the description are logged and either repaired
 * or dropped, so a transition that is kept has valid indices and conditions that suit their
 * parameter types, and the animator uses them without checking again. The indices are places in
 * controller_'s lists, so those must not be reordered afterwards.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

// These helpers set only the default that goes with the type; a trigger takes none, because an
// animator starts with it unset.
AnimatorParameter AnimatorParameter::Trigger(std::string name) {
  return {.name = std::move(name), .type = AnimatorParameterType::Trigger};
}
AnimatorParameter AnimatorParameter::Bool(std::string name, bool value) {
  return {.name = std::move(name), .type = AnimatorParameterType::Bool, .defaultBool = value};
}
AnimatorParameter AnimatorParameter::Int(std::string name, int value) {
  return {.name = std::move(name), .type = AnimatorParameterType::Int, .defaultInt = value};
}
AnimatorParameter AnimatorParameter::Float(std::string name, float value) {
  return {.name = std::move(name), .type = AnimatorParameterType::Float, .defaultFloat = value};
}

// Gives the same condition as IsTrue. The parameter's declared type decides whether taking the
// transition clears the flag.
AnimatorCondition AnimatorCondition::Trigger(std::string parameter) {
  return {.mode = ConditionMode::If, .parameter = std::move(parameter)};
}
AnimatorCondition AnimatorCondition::IsTrue(std::string parameter) {
  return {.mode = ConditionMode::If, .parameter = std::move(parameter)};
}
AnimatorCondition AnimatorCondition::IsFalse(std::string parameter) {
  return {.mode = ConditionMode::IfNot, .parameter = std::move(parameter)};
}
// The whole number is held as a float because all modes share one threshold; the animator casts it
// back before comparing.
AnimatorCondition AnimatorCondition::Equals(std::string parameter, int value) {
  return {.mode = ConditionMode::Equals, .parameter = std::move(parameter), .threshold = static_cast<float>(value)};
}
AnimatorCondition AnimatorCondition::NotEqual(std::string parameter, int value) {
  return {.mode = ConditionMode::NotEqual, .parameter = std::move(parameter), .threshold = static_cast<float>(value)};
}
// Strict: a value of 3 does not pass Greater with 3, nor Less with 3.
AnimatorCondition AnimatorCondition::Greater(std::string parameter, float value) {
  return {.mode = ConditionMode::Greater, .parameter = std::move(parameter), .threshold = value};
}
AnimatorCondition AnimatorCondition::Less(std::string parameter, float value) {
  return {.mode = ConditionMode::Less, .parameter = std::move(parameter), .threshold = value};
}

namespace {

// Keeps each test on the member its type really uses: If and IfNot read the flag, Equals and
// NotEqual the integer, and Greater and Less whichever number the type has. IfNot is refused for a
// trigger.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case ConditionMode::If:
      return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
    case ConditionMode::IfNot:
      return type == AnimatorParameterType::Bool;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
    case ConditionMode::Greater:
    case ConditionMode::Less:
      return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
  }
  return false;
}

}  // namespace

AnimatorGraph::AnimatorGraph(AnimatorController controller) : controller_(std::move(controller)) {
  for (AnimatorState& state : controller_.states) {
    if (state.length < 0.f) {
      Problem("state '" + state.name + "' has a negative length; it plays with length 0");
      state.length = 0.f;
    }
    // The animator fires events in list order, so they must be in time order. The stable sort
    // keeps events at the same time in the order they were declared.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const StateEvent& a, const StateEvent& b) { return a.time < b.time; });
  }
  for (std::size_t i = 0; i < controller_.states.size(); ++i) {
    // FindState returns the first match, so a repeated name shows up as a lower index: with Idle,
    // Run, Idle, the state at 2 is found at 0. The later one stays in the list but cannot be
    // reached by name.
    if (FindState(controller_.states[i].name) != static_cast<int>(i)) {
      Problem("two states are named '" + controller_.states[i].name + "'; the first one is played");
    }
  }
  if (controller_.states.empty()) {
    Problem("it has no states; its animators stay idle");
    // Leaves before the code below, which takes the first state for granted.
    return;
  }
  // An empty name selects the first state without a complaint; only a name that matches nothing is
  // reported.
  defaultState_ = controller_.defaultState.empty() ? 0 : FindState(controller_.defaultState);
  if (defaultState_ < 0) {
    Problem("no default state named '" + controller_.defaultState + "'; starting in '" +
            controller_.states.front().name + "'");
    defaultState_ = 0;
  }
  // One list for each state, even if it stays empty, so a state's index can be used on it
  // directly.
  fromState_.resize(controller_.states.size());
  for (const AnimatorTransition& source : controller_.transitions) {
    Transition t;
    if (!Index(source, t)) continue;
    // Both kinds of list keep the declared order, which is the priority the animator gives them.
    if (source.from == kAnyState) {
      anyState_.push_back(std::move(t));
    } else {
      fromState_[static_cast<std::size_t>(FindState(source.from))].push_back(std::move(t));
    }
  }
}

// Fills `out` as it goes, so after a false result it may be half written and the caller has to
// discard it.
bool AnimatorGraph::Index(const AnimatorTransition& source, Transition& out) const {
  const std::string label = "transition '" + source.from + "' -> '" + source.to + "'";
  if (source.from != kAnyState && FindState(source.from) < 0) {
    Problem(label + " leaves no state of this controller; dropped");
    return false;
  }
  out.to = FindState(source.to);
  if (out.to < 0) {
    Problem(label + " leads to no state of this controller; dropped");
    return false;
  }
  // Such a transition would be ready at once and the state would be left in the very step that
  // entered it.
  if (!source.hasExitTime && source.conditions.empty()) {
    Problem(label + " has neither an exit time nor a condition; dropped");
    return false;
  }
  for (const AnimatorCondition& c : source.conditions) {
    const int parameter = FindParameter(c.parameter);
    if (parameter < 0) {
      Problem(label + " tests the missing parameter '" + c.parameter + "'; dropped");
      // One bad condition drops the whole transition; leaving out just the condition would let it
      // be taken too easily.
      return false;
    }
    if (!ModeFits(c.mode, controller_.parameters[static_cast<std::size_t>(parameter)].type)) {
      Problem(label + " tests '" + c.parameter + "' in a way its type does not allow; dropped");
      return false;
    }
    out.conditions.push_back({c.mode, parameter, c.threshold});
  }
  out.hasExitTime = source.hasExitTime;
  out.exitTime = source.exitTime;
  out.canTransitionToSelf = source.canTransitionToSelf;
  return true;
}

int AnimatorGraph::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < controller_.states.size(); ++i) {
    if (controller_.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorGraph::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < controller_.parameters.size(); ++i) {
    if (controller_.parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorGraph::Problem(const std::string& what) const {
  Log::Error("animator controller '" + controller_.name + "': " + what);
}

}  // namespace engine
