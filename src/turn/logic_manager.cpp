#include "turn/logic_manager.h"

#include "engine/core/world.h"
#include "foundation/play_state.h"
#include "turn/logic_states.h"

namespace game {

void LogicManager::Init() {
  // A stage left in the middle of a move (the pause popup's way back to the map) must not owe
  // the next stage an obstacle phase, a wait on a counter or a camera move before its first move.
  PlayState& play = PlayState::Of(world());
  play.Init();
  // Every camera move (the start tour, the next sub-map) ends in a fresh pop state.
  play.ChangeLogicStateToPop = [] {
    if (LogicManager* logic = GetInstance()) logic->ChangeLogicState(std::make_unique<LogicStates::PopLogic>());
  };
  play.ChangeLogicStateToDrop = [] {
    if (LogicManager* logic = GetInstance()) logic->ChangeLogicState(std::make_unique<LogicStates::DropLogic>());
  };
  // A block takes a tap only while the loop waits for one (or runs an unnamed state).
  play.TapGate = [] {
    const LogicManager* logic = GetInstance();
    const std::string_view name = logic ? logic->GetStateName() : std::string_view();
    return name.empty() || name == "WAITUSERINPUT";
  };
  _stateMachine.Init(std::make_unique<LogicStates::MapSettingLogic>());
}

void LogicManager::Update() {
  _stateMachine.Update();
}

void LogicManager::ChangeLogicStates_WaitUserInput() {
  _stateMachine.ChangeState(std::make_unique<LogicStates::WaitUserInputLogic>());
}

void LogicManager::Clear() {
  PlayState::Of(world()).Clear();
  _stateMachine.Clear();
}

}  // namespace game
