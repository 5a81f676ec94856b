#pragma once
// A special waiting to be created: the block that becomes it, with the colour, kind and cell
// position the block had when its group popped.

#include "blocks/e_color.h"
#include "blocks/eid.h"
#include "board/cell_position.h"
#include "engine/core/handle.h"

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
