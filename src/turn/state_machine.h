#pragma once
// Runs one LogicState at a time. A change exits the old state and enters the new one before it
// returns, so a change made inside an Enter runs the next Enter at once; the caller then goes
// on with its own remaining steps on its own object, which the machine keeps alive until the
// outermost call has returned.

#include <functional>
#include <memory>
#include <string_view>

#include "turn/logic_state.h"

namespace game {

class StateMachine {
 public:
  // Both ignore an empty state and keep the current one.
  void Init(std::unique_ptr<LogicState> initState);
  void ChangeState(std::unique_ptr<LogicState> newState);
  void Update();
  // Exits the current state and leaves none.
  void Clear();
  // Empty when there is no current state or it is unnamed.
  std::string_view GetStateName() const;
  // Stores the state without running Exit or Enter.
  void Set_CurrentState(std::unique_ptr<LogicState> state);
  LogicState* GetCurrentState() const { return _current_state.get(); }

  // Told of every state as it becomes current, before its Enter runs (so in the order the
  // states were entered, nested changes included); for tracing the loop.
  using Observer = std::function<void(const std::shared_ptr<const LogicState>&)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  std::shared_ptr<LogicState> _current_state;
  Observer observer_;
};

}  // namespace game
