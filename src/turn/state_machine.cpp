#include "turn/state_machine.h"

#include <utility>

namespace game {

void StateMachine::Init(std::unique_ptr<LogicState> initState) {
  ChangeState(std::move(initState));
}

void StateMachine::ChangeState(std::unique_ptr<LogicState> newState) {
  if (!newState) return;
  // Both the leaving and the entering state may still be running code further up the stack
  // (a change made inside an Enter or an Update); these locals keep them alive until then.
  const std::shared_ptr<LogicState> leaving = _current_state;
  if (leaving) leaving->Exit();
  const std::shared_ptr<LogicState> entering(std::move(newState));
  _current_state = entering;
  if (observer_) observer_(entering);
  entering->Enter();
}

void StateMachine::Update() {
  const std::shared_ptr<LogicState> running = _current_state;
  if (running) running->Update();
}

void StateMachine::Clear() {
  const std::shared_ptr<LogicState> leaving = _current_state;
  if (leaving) leaving->Exit();
  _current_state.reset();
}

std::string_view StateMachine::GetStateName() const {
  return _current_state ? std::string_view(_current_state->GetStateName()) : std::string_view();
}

void StateMachine::Set_CurrentState(std::unique_ptr<LogicState> state) {
  _current_state = std::move(state);
}

}  // namespace game
