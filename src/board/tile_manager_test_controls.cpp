// Controls a stage designer can bind in the scene to step the board by hand: one gravity pass,
// one refill, a shuffle.

#include "board/tile_manager.h"

namespace game {

void TileManager::DropTest() {
  if (CheckDrop()) Drop();
}

void TileManager::CreateBlockTest() {
  if (IsAbleToCreateBlock()) CreateBlock();
}

void TileManager::ShuffleTest() {
  SetShuffleTile();
}

}  // namespace game
