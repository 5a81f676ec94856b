/*
 * Sets off a combination of specials once the merge flights are over, then holds the loop until
 * bombing, animations and rainbows have ended, and only then lets the blocks drop.
 */
#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void CombineBombLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  STATE_NAME = "COMBINE";
  StateTime = 0.f;
}

void CombineBombLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  if (!ctx->blocks.SetcombineMoveCount()) return;  // merge flights still running
  // Update comes through here each frame while the effects run; the flag keeps the combination
  // from starting twice.
  if (!StartCombine) {
    StartCombine = true;
    // A tapped group of specials, or a swapped pair.
    if (ctx->blocks.BlastTouchCheck()) {
      ctx->blocks.ActiveCombine();
    } else {
      ctx->blocks.ActiveSwapCombine();
    }
  }
  ctx->blocks.CreateGiftBlock();
  ctx->blocks.CreateSpecialBlock();
  if (ctx->board.IsBombing() || ctx->play.AnimCount != 0 || ctx->play.RainbowCount != 0) return;
  ctx->ChangeTo<DropLogic>();
}

void CombineBombLogic::Exit() {
  StateTime = 0.f;
  if (const auto ctx = LogicContext::Find()) ctx->blocks.ClearSwapBlock();
}

}  // namespace game::LogicStates
