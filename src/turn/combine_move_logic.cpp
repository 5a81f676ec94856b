/*
 * Polls the merge flight each frame and hands over to PopLogic once it ends.
 */
#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void CombineMoveLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  if (ctx->blocks.SetcombineMoveCount()) ctx->ChangeTo<PopLogic>();
}

}  // namespace game::LogicStates
