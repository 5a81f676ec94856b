#include "board/block_carry.h"

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"

namespace game {

namespace {

// A cell that takes no part in the run: it cannot hold a block (a ladder, a hole), or its NORMAL
// block cannot be carried.
bool IsPinned(const GameTile& cell) {
  if (cell.TileKind() == ETileKind::LADDER || cell.TileKind() == ETileKind::VOID) return true;
  const GameBlock* normal = cell.NormalBlock();
  if (!normal) return false;
  if (normal->ID() == EID::GEAR_CORE) return true;
  const BlockManager* registry = BlockManager::GetInstance();
  return registry && registry->IsBigBlock(normal->ID());
}

struct Carried {
  GameBlock* normal = nullptr;
  GameBlock* top = nullptr;
};

// A move the block refused (it was still under way) leaves it where it was.
void KeepInPlace(GameBlock& block) {
  GameTile* own = block.Tile();
  if (own && !own->GetBlockOrNULL(block.Property().depth)) own->AddBlock(&block);
}

void Carry(GameBlock* block, GameTile& target, bool hop, EDirection hopDirection) {
  if (!block) return;
  bool moved = false;
  if (hop) {
    block->SetIsDropMoving(false);
    moved = block->EnterTunnel(&target, hopDirection, hopDirection);
  } else if (block->Property().depth == EDepth::NORMAL) {
    moved = block->Drop(&target, nullptr);
  } else {
    moved = block->Move(&target);
  }
  if (!moved) KeepInPlace(*block);
}

Carried TakeOff(GameTile& cell) {
  Carried taken{cell.NormalBlock(), cell.GetTopBlockOrNull()};
  if (taken.normal) cell.RemoveBlock(taken.normal);
  if (taken.top) cell.RemoveBlock(taken.top);
  return taken;
}

}  // namespace

void CarryBlocksAlong(const CarryRun& run) {
  std::vector<GameTile*> cells;
  cells.reserve(run.cells.size());
  for (GameTile* cell : run.cells) {
    if (cell && !IsPinned(*cell)) cells.push_back(cell);
  }
  if (cells.size() < 2) return;
  // Each block leaves its old cell's list as it is taken, before anything lands there.
  Carried carried = TakeOff(*cells.front());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool last = i + 1 == cells.size();
    GameTile& target = *cells[last ? 0 : i + 1];
    const Carried next = last ? Carried{} : TakeOff(target);
    const bool hop = last && run.hopAtTheEnd;
    if (hop) {
      // A hop is refused into a cell that has a NORMAL block already: the cover goes first.
      Carry(carried.top, target, true, run.hopDirection);
      Carry(carried.normal, target, true, run.hopDirection);
    } else {
      Carry(carried.normal, target, false, run.hopDirection);
      Carry(carried.top, target, false, run.hopDirection);
    }
    carried = next;
  }
}

}  // namespace game
