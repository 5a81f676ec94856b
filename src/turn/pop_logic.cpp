/*
 * Pops the tapped group or a swap's shapes, and otherwise checks whether the board has settled.
 * Enter pops or sets one flag; Update waits for bombing to end and picks the next state, so a pop
 * leads to ItemCreateLogic and a settled board to ObstacleLogic.
 */
#include "engine/core/time.h"
#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void PopLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  STATE_NAME = "POP";
  StateTime = 0.f;
  BlockManager& blocks = ctx->blocks;
  blocks.ClearPopCondition();
  if (blocks.BlastTouchCheck()) {
    blocks.Pop();
    return;
  }
  // A swap's shapes popped already, their blocks on their masters: on as after a tapped group.
  if (blocks.SwapPopCheck()) return;
  blocks.ClearPopCondition();
  if (ctx->board.IsAbleToCreateBlock() || blocks.IsDropMoving()) {
    isGoDropLogic = true;
  } else {
    isGoWaitUserInputLogic = true;
  }
}

void PopLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  BlockManager& blocks = ctx->blocks;
  TileManager& board = ctx->board;
  // Tested before the skip, so a running rainbow holds even a skipped stage here.
  if (blocks.isRainbowCoroutine) return;
  if (ctx->SkipCheck()) return;
  blocks.CreateGiftBlock();
  blocks.CreateSpecialBlock();
  if (board.IsBombing()) return;
  if (isGoDropLogic) {
    ctx->ChangeTo<DropLogic>();
  } else if (!isGoWaitUserInputLogic || ctx->play.RainbowCount != 0) {
    // Reached with neither flag set, after a pop, or while a rainbow is still counted.
    StateTime += engine::Time::DeltaTime();
    ctx->ChangeTo<ItemCreateLogic>();
  } else if (board.IsAbleToCreateBlock() || !board.CheckEndBigAnim()) {
    ctx->ChangeTo<DropLogic>();
  } else {
    blocks.ClearPopCondition();
    if (blocks.IsDropMoving() || !blocks.IsMovingEnd() || board.IsAbleToCreateBlock()) {
      // A new PopLogic runs Enter again and sets its flags afresh, so a board still in motion is
      // judged anew.
      ctx->ChangeTo<PopLogic>();
      return;
    }
    blocks.ClearPopCondition();
    if (blocks.isRainbowCoroutine) {
      ctx->ChangeTo<DropLogic>();
    } else {
      ctx->ChangeTo<ObstacleLogic>();
    }
  }
}

void PopLogic::Exit() {
  const auto ctx = LogicContext::Find();
  StateTime = 0.f;
  if (!ctx) return;
  ctx->board.TileBombEnd();
  ctx->blocks.EndPopFlags();
  ctx->board.ClearBombCondition();
}

}  // namespace game::LogicStates
