#pragma once
// The step rails and gears share: every block on a run of cells moves on one cell in travel
// order, the NORMAL layer falling into its new cell and the TOP layer (covers) gliding there,
// and the block of the last cell goes round to the first.

#include <vector>

#include "foundation/e_direction.h"

namespace game {

class GameTile;

struct CarryRun {
  // The cells in travel order.
  std::vector<GameTile*> cells;
  // From the last cell to the first the blocks hop through a tunnel (an open rail) instead of
  // moving on (a closed rail, a gear's ring); they come out toward `hopDirection`.
  bool hopAtTheEnd = false;
  EDirection hopDirection = EDirection::NONE;
};

// One step of the run. Cells that cannot hold a block (ladders, holes) and cells whose NORMAL
// block cannot be carried (a big object's part, a gear's core) are left out of the run: their
// blocks stay and the others pass them by.
void CarryBlocksAlong(const CarryRun& run);

}  // namespace game
