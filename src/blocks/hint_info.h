#pragma once
// One swap the hint search found: which block moves where, what the swap would make, and the
// blocks it would clear.

#include <vector>

#include "blocks/e_item.h"
#include "engine/core/handle.h"
#include "foundation/e_combine.h"
#include "foundation/e_direction.h"

namespace game {

class GameBlock;

struct HintInfo {
  EItem eItem = EItem::NONE;              // NONE for a plain line of three
  ECombine combine = ECombine::NONE;      // a swap of two specials
  engine::Handle<GameBlock> centerBlock;  // the block examined; it moves out of its cell
  EDirection centerBlockDirection = EDirection::NONE;
  engine::Handle<GameBlock> moveBlock;  // moves into the centre's cell
  EDirection moveBlockDirection = EDirection::NONE;
  std::vector<engine::Handle<GameBlock>> blocks;  // what the swap would clear, the mover included
};

}  // namespace game
