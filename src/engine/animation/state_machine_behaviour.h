#pragma once
// Code attached to one state of an animator controller: told when the state is entered, after
// each step in it, and when it is left for another state. Each animator gets its own instances.

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Animator;

struct AnimatorStateInfo {
  std::string_view name;
  float length = 0.f;          // seconds
  float normalisedTime = 0.f;  // seconds in the state over its length; past 1 once played through
  bool loop = false;
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// The factory a state lists: `.behaviours = {Behaviour<DestroyOnExit>()}`.
template <class T>
BehaviourFactory Behaviour() {
  return [] { return std::make_unique<T>(); };
}

}  // namespace engine
