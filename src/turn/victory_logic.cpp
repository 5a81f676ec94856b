#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void VictoryLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  STATE_NAME = "VICTORY_BOMB";
  StateTime = 0.f;
  ctx->blocks.IsSwapAble = false;
  ctx->stage.VictoryLogicShow = true;
  ctx->blocks.DestroyInvisibleBox();
  ctx->stage.ShowVictoryPopup();
}

void VictoryLogic::Exit() {
  StateTime = 0.f;
}

}  // namespace game::LogicStates
