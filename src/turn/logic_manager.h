#pragma once
// Runs the turn loop of the play scene (and of the editor's test plays): the current play state
// is updated once per frame, and every part of the game changes state through here.

#include <memory>
#include <string_view>

#include "foundation/singleton.h"
#include "turn/logic_state.h"
#include "turn/state_machine.h"

namespace game {

class LogicManager : public Singleton<LogicManager> {
 public:
  // Starts the loop with the stage start.
  void Init();
  void Update() override;
  // Empty while there is no state or the current one is unnamed; the tap gate reads it.
  std::string_view GetStateName() const { return _stateMachine.GetStateName(); }
  void ChangeLogicState(std::unique_ptr<LogicState> state) { _stateMachine.ChangeState(std::move(state)); }
  void ChangeLogicStates_WaitUserInput();
  // The editor's stop of a test play: leaves no state, and no obstacle phase owed.
  void Clear();

  StateMachine& Machine() { return _stateMachine; }

 private:
  StateMachine _stateMachine;
};

}  // namespace game
