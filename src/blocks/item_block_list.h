#pragma once
// One shape found among matched blocks: the special it makes, the block that becomes it, and
// the blocks of the shape (the master among them).

#include <vector>

#include "blocks/e_item.h"
#include "engine/core/handle.h"

namespace game {

class GameBlock;

struct ItemBlockList {
  EItem eItem = EItem::NONE;  // NONE for a plain line of three
  engine::Handle<GameBlock> masterBlock;
  std::vector<engine::Handle<GameBlock>> removeBlocks;
};

}  // namespace game
