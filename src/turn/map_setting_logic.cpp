#include "turn/logic_context.h"
#include "turn/logic_states.h"

namespace game::LogicStates {

void MapSettingLogic::Enter() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  STATE_NAME = "MAPSETTING";
  ctx->stage.Init();
  ctx->blocks.Init();
  ctx->stage.GameStart();
  ctx->board.GameStart();
  ctx->board.SettingTile();
  ctx->board.RelicException();
  StateTime = 0.f;
  if (ctx->board.IsMultiMap()) ctx->board.StartMultiCameraWork();
}

void MapSettingLogic::Update() {
  const auto ctx = LogicContext::Find();
  if (!ctx) return;
  // On a multi-map stage each camera move of the tour already changes to the pop state.
  if (ctx->board.IsMultiCameraWorkEnd() && ctx->play.AnimCount == 0) ctx->ChangeTo<PopLogic>();
}

void MapSettingLogic::Exit() {
  StateTime = 0.f;
}

}  // namespace game::LogicStates
