#pragma once
// A special waiting to be created: the block that becomes it, with the colour, kind and cell
// position the block had when its group popped.

#include "engine/core/handle.h"
#include "foundation/cell_position.h"
#include "foundation/e_color.h"
#include "foundation/eid.h"

namespace game {

class GameBlock;

struct ItemInfo {
  explicit ItemInfo(GameBlock& block);

  EColor color = EColor::NONE;
  EID ID = EID::NONE;
  CellPosition matrix{};
  engine::Handle<GameBlock> block;
};

}  // namespace game
