#pragma once
// The managers a play state works with, found in the loaded scenes, and the two habits every
// state shares: changing to a new state and the fall-back to waiting after a skipped bonus.

#include <memory>
#include <optional>

#include "blocks/block_manager.h"
#include "board/tile_manager.h"
#include "foundation/play_state.h"
#include "turn/logic_manager.h"
#include "turn/stage_manager.h"

namespace game {

struct LogicContext {
  PlayState& play;
  LogicManager& logic;
  StageManager& stage;
  BlockManager& blocks;
  TileManager& board;

  // Nothing (and one log line per missing manager) when the scene lacks one of them: the
  // state then does nothing in that frame.
  static std::optional<LogicContext> Find();

  template <class State>
  void ChangeTo() const {
    logic.ChangeLogicState(std::make_unique<State>());
  }

  // After the player skipped the end bonus, or once the clear result is open, every state falls
  // back to waiting for input.
  bool SkipCheck() const;
};

}  // namespace game
