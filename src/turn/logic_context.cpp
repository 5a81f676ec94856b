#include "turn/logic_context.h"

#include "engine/core/log.h"
#include "turn/logic_states.h"

namespace game {
namespace {

template <class T>
T* FindOrReport(const char* name) {
  T* found = T::GetInstance();
  static bool reported = false;
  if (!found && !reported) {
    reported = true;
    engine::Log::Error(std::string("Play state: no ") + name + " in the scene; the turn loop waits until one exists");
  }
  if (found) reported = false;
  return found;
}

}  // namespace

std::optional<LogicContext> LogicContext::Find() {
  LogicManager* logic = FindOrReport<LogicManager>("LogicManager");
  StageManager* stage = FindOrReport<StageManager>("StageManager");
  BlockManager* blocks = FindOrReport<BlockManager>("BlockManager");
  TileManager* board = FindOrReport<TileManager>("TileManager");
  if (!logic || !stage || !blocks || !board) return std::nullopt;
  return LogicContext{PlayState::Of(logic->world()), *logic, *stage, *blocks, *board};
}

bool LogicContext::SkipCheck() const {
  // The clear result ends the stage as the skip does: a late volley or camera move that starts a
  // state then must not set the bonus going again.
  if (!stage.IsSkipOn && !stage.GameClear) return false;
  logic.ChangeLogicStates_WaitUserInput();
  return true;
}

}  // namespace game
