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
  startsCeremony = !ctx->stage.ShowVictoryPopup();
}

void VictoryLogic::Update() {
  // With no overlay to start the clear ceremony (no HUD, or none in the scene yet) the bonus
  // follows at once: the wait state leads on to it. There is nothing to tap to skip it then.
  if (!startsCeremony) return;
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  startsCeremony = false;
  ctx->ChangeTo<WaitUserInputLogic>();
}

void VictoryLogic::Exit() {
  StateTime = 0.f;
}

}  // namespace game::LogicStates
