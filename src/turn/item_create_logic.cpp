/*
 * Creates the waiting specials on entry and moves on to DropLogic once the blocks have stopped
 * moving.
 */
#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void ItemCreateLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  STATE_NAME = "ITEM_CREATE";
  ctx->blocks.CreateSpecialBlock();
}

void ItemCreateLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  if (ctx->blocks.IsMovingEnd()) ctx->ChangeTo<DropLogic>();
}

void ItemCreateLogic::Exit() {
  // Clears the swap whether the state leaves for DropLogic or through a skip.
  if (const auto ctx = LogicContext::Find()) ctx->blocks.ClearSwapBlock();
}

}  // namespace game::LogicStates
