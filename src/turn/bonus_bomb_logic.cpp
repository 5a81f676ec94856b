/*
 * Turns a cleared stage's leftover moves into missiles: Enter starts the launches, Update waits
 * until they are over, then hands the board to PopLogic.
 */
#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void BonusBombLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  ctx->blocks.IsSwapAble = false;
  STATE_NAME = "BONUS_BOMB";
  StateTime = 0.f;
  ctx->stage.ShowBonusBomb();
}

void BonusBombLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx || ctx->SkipCheck()) return;
  StageManager& stage = ctx->stage;
  // The routine raises BonusBombSettingEnd after its last launch, when missiles may still be
  // flying.
  if (!stage.BonusBombSettingEnd || ctx->play.FireworkCount != 0) {
    ctx->board.RelicRemove();
    return;
  }
  ctx->blocks.ShowClearBomb();
  stage.BonusBombSettingEnd = false;
  stage.VictoryPopupShow = true;
  ctx->ChangeTo<PopLogic>();
}

void BonusBombLogic::Exit() {
  StateTime = 0.f;
}

}  // namespace game::LogicStates
