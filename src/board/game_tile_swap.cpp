// The swipe on a cell: its block and the neighbour's change places, and the block registry
// holds the pair until the turn loop has judged the move.

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "foundation/sound_manager.h"

namespace game {

void GameTile::Swap(EDirection direction) {
  BlockManager* registry = BlockManager::GetInstance();
  if (!registry || !registry->IsSwapAble || isSwap || !IsSwapAble(EDirection::NONE)) return;
  const CellPosition at = Matrix();
  if (const StageRules* stage = StageRules::GetInstance(); stage && !stage->IsSwapAbleInTuto(at.x, at.y, direction)) {
    return;
  }
  const TileManager* board = TileManager::GetInstance();
  GameTile* neighbour = board ? board->GetConnectedTileOrNull(at.x, at.y, direction) : nullptr;
  // NONE names the cell itself: a block cannot change places with itself.
  if (!neighbour || neighbour == this || !neighbour->IsSwapAble(EDirection::NONE) || !board->IsPreViewTile(neighbour)) {
    return;
  }
  GameBlock* mine = NormalBlock();
  GameBlock* theirs = neighbour->NormalBlock();
  if (!mine || !theirs) return;
  PlaySound("BlockSwap");
  theirs->Swap(this);
  mine->Swap(neighbour);
  isSwap = true;
  neighbour->SetIsSwap(true);
  registry->InputSwapBlock(mine, theirs);
}

}  // namespace game
