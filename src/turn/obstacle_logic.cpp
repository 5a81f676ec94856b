#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void ObstacleLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  BlockManager& blocks = ctx->blocks;
  STATE_NAME = "OBSTACLE";
  if (blocks.IsRainbowBoxBroken()) {
    blocks.ActiveRainbowBox();
    isRainbowBoxOpen = true;
  } else if (ctx->play.ObstacleActive) {
    // The phase already ran for this move (or no move was counted).
    blocks.IsEndObstacleActive = true;
    ctx->ChangeTo<DropLogic>();
  } else {
    // The state is entered two or three times a move; the relics' cool-downs count moves.
    blocks.RelicCountCheck();
    ctx->play.ObstacleActive = true;
    blocks.ActiveObstacle();
  }
  StateTime = 0.f;
}

void ObstacleLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  if (!ctx->blocks.IsEndObstacleActive) return;
  if (isRainbowBoxOpen || ctx->board.CheckRelicDrop()) {
    ctx->ChangeTo<DropLogic>();
  } else {
    ctx->ChangeTo<PopLogic>();
  }
}

void ObstacleLogic::Exit() {
  StateTime = 0.f;
}

}  // namespace game::LogicStates
