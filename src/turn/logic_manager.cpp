#include "turn/logic_manager.h"

#include "effects/camera_work.h"
#include "turn/logic_states.h"

namespace game {

void LogicManager::Init() {
  // A stage left in the middle of a move (the pause popup's way back to the map) must not owe
  // the next stage an obstacle phase before its first move.
  LogicStates::ObstacleLogic::ObstacleActive = true;
  // Every camera move (the start tour, the next sub-map) ends in a fresh pop state.
  CameraWork::ChangeLogicStateToPop = [] {
    if (LogicManager* logic = GetInstance()) logic->ChangeLogicState(std::make_unique<LogicStates::PopLogic>());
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
  LogicStates::ObstacleLogic::ObstacleActive = true;
  _stateMachine.Clear();
}

}  // namespace game
