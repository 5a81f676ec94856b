#pragma once
// One state of the turn loop. The loop makes a new state object for every change, so a state's
// fields always start fresh; the state's name tells the board whether a tap is taken.

#include <string>

namespace game {

class LogicState {
 public:
  LogicState() = default;
  LogicState(const LogicState&) = delete;
  LogicState& operator=(const LogicState&) = delete;
  virtual ~LogicState() = default;

  virtual void Enter() = 0;
  virtual void Update() = 0;
  virtual void Exit() = 0;

  // Empty until the state's Enter names it; an empty name makes the state unnamed.
  const std::string& GetStateName() const { return STATE_NAME; }

  std::string STATE_NAME;
  float StateTime = 0.f;
};

}  // namespace game
