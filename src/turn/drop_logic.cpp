#include <memory>

#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void DropLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  BlockManager& blocks = ctx->blocks;
  TileManager& board = ctx->board;
  StageManager& stage = ctx->stage;

  STATE_NAME = "DROP";
  StateTime = 0.f;
  board.TileBombEnd();
  blocks.CreateGiftBlock();
  blocks.CreateSpecialBlock();
  // A collected relic starts a fresh visit at once; this one still runs its own steps below.
  if (board.RelicRemove()) ctx->ChangeTo<DropLogic>();
  if (board.DropCheck() || board.IsAbleToCreateBlock() || board.CheckRelicDrop()) {
    board.Drop();
    board.CreateBlock();
  }
  bool searched = false;
  if (blocks.isRainbowCoroutine) {
    blocks.SetRainbowsNextPop(true);
  } else if (stage.VictoryLogicShow) {
    ctx->ChangeTo<BonusBombLogic>();
  } else if (stage.IsStageClear()) {
    blocks.ChangeSprite();
  } else {
    blocks.BlastHintCheck();  // refreshes the groups and their preview sprites
    searched = true;
  }
  if (!blocks.IsMovingEnd() || blocks.isRainbowCoroutine || board.IsBombing() || ctx->play.RainbowCount != 0) {
    return;
  }
  if (!blocks.IsEndObstacleActive) {
    ctx->ChangeTo<ObstacleLogic>();
  } else {
    // What runs between here and the wait's search (this state's exit: the landed blocks'
    // drop marks and the pending tap's drop; the wait's placing of the blocks) changes nothing
    // the search reads.
    auto wait = std::make_unique<WaitUserInputLogic>();
    wait->groupsSearched = searched;
    ctx->logic.ChangeLogicState(std::move(wait));
  }
}

void DropLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  if (ctx->board.RelicRemove()) ctx->ChangeTo<DropLogic>();
  if (ctx->blocks.isRainbowCoroutine) {
    if (!ctx->board.IsBombing()) ctx->ChangeTo<DropLogic>();
    return;
  }
  if (ctx->SkipCheck()) return;
  if (ctx->blocks.IsMovingEnd()) ctx->ChangeTo<DropLogic>();
}

void DropLogic::Exit() {
  StateTime = 0.f;
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  ctx->blocks.EndDrop();
  ctx->blocks.BlastTouchBlock(nullptr);
}

}  // namespace game::LogicStates
