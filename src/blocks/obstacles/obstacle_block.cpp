#include "blocks/obstacles/obstacle_block.h"

#include "board/game_tile.h"

namespace game {

void ObstacleBlock::SetTile(GameTile* cell) {
  GameBlock::SetTile(cell);
  if (cell) cell->AddBlock(this);
}

bool ObstacleBlock::DropCheck(GameTile* target) {
  IsDropped = false;
  return GameBlock::DropCheck(target);
}

}  // namespace game
