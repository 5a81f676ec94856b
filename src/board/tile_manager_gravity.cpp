// The gravity pass: once per visit of the drop state every lane is walked upstream from its END
// cell, one cell per lane per cycle, all lanes in step, and each cell lets its block fall as far
// as it can. The cells below have dropped first, so a block can fall several cells at once.

#include <vector>

#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"

namespace game {

const std::vector<engine::Handle<GameTile>>& TileManager::GravityOrder() {
  // The visit order hangs on the lanes alone, so it is worked out once per board.
  if (!gravityOrder.empty()) return gravityOrder;
  gravityCellsEpoch = 0;
  std::vector<GameTile*> frontier = EndTiles();
  std::vector<bool> seen(tileGrid.size(), false);
  auto firstVisit = [&](const GameTile* cell) {
    const std::size_t i = GridIndex(cell->Matrix());
    if (i >= seen.size() || seen[i]) return false;
    seen[i] = true;
    return true;
  };
  std::erase_if(frontier, [&](const GameTile* end) { return !firstVisit(end); });
  std::vector<GameTile*> next;
  while (!frontier.empty()) {
    next.clear();
    for (GameTile* cell : frontier) {
      gravityOrder.emplace_back(cell);
      const std::size_t i = GridIndex(cell->Matrix());
      if (i >= upstreamByCell.size()) continue;
      for (const auto& handle : upstreamByCell[i]) {
        GameTile* up = handle.Get();
        if (up && firstVisit(up)) next.push_back(up);
      }
    }
    std::swap(frontier, next);
  }
  return gravityOrder;
}

void TileManager::Drop() {
  const auto& order = GravityOrder();
  if (gravityCellsEpoch != GameTile::LanesEpoch() || gravityCells.size() != order.size()) {
    gravityCells.clear();
    gravityGates.clear();
    for (const auto& handle : order) {
      GameTile* cell = handle.Get();
      gravityCells.push_back(cell);
      gravityGates.push_back(cell ? cell->FallGate() : GameTile::kNeverFalls);
    }
    gravityCellsEpoch = GameTile::LanesEpoch();
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    // No cell goes during a pass; should one, the handles answer from there on. The gates tell
    // from flat memory which cells of a standing board have nothing to do.
    const bool standing = gravityCellsEpoch == GameTile::LanesEpoch();
    if (standing) {
      i = GameTile::NextStepThatMayMove(gravityGates, i);
      if (i == order.size()) break;
    }
    GameTile* cell = standing ? gravityCells[i] : order[i].Get();
    if (cell) cell->Drop();
  }
}

bool TileManager::CheckDrop() {
  bool result = false;
  for (const auto& lane : EndToStartTiles()) {
    for (std::size_t i = 1; i < lane.size(); ++i) {
      GameTile* cell = lane[i];
      if (!cell->IsDropAble(cell->DropDirection())) continue;
      GameTile* target = cell->ExitTile();
      if (!target) target = cell->LandingTileOrNull(cell->DropDirection());
      if (target && target->IsDroppedAble()) {
        cell->NormalBlock()->SetIsDropped(true);
        result = true;
      }
    }
  }
  return result;
}

bool TileManager::IsAbleToCreateBlock() const {
  for (const auto& start : startTiles) {
    if (start && start->IsCreateBlock()) return true;
  }
  return false;
}

}  // namespace game
