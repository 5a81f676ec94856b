#pragma once
// Lava answers a move in which the player did not reduce it by spreading onto one neighbouring
// cell: an empty cell if any lava can reach one, else a plain block, else a special.

#include <optional>
#include <vector>

#include "foundation/e_direction.h"

namespace game {

class BlockManager;
class GameBlock;
class GameTile;
class TileManager;

struct LavaSpread {
  GameTile* cell = nullptr;
  EDirection direction = EDirection::NONE;  // from the spreading lava to the new cell
};

// The cell this move's lava takes, searched in three passes (empty, plain, special) over the
// lava blocks in order, each lava trying its four sides in random order; within a pass the last
// lava that finds a cell decides. Lava under a cover other than gold does not spread.
std::optional<LavaSpread> FindLavaSpread(const std::vector<GameBlock*>& lavas, const TileManager& board,
                                         const BlockManager& registry);

// New lava of one hit point on the chosen cell, in place of the block that stood there (which
// leaves without scoring or going off); false when no lava block could be made.
bool SpreadLava(const LavaSpread& spread, BlockManager& registry);

}  // namespace game
