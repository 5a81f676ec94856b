// The side-drop tests: whether a blocked block could slide diagonally into a cell beside it
// that its own lane will never fill. Nothing in play acts on them yet; they answer and change
// nothing.

#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"

namespace game {
namespace {

// A lane holds every cell once, so a walk along one never takes more steps than the board has cells.
constexpr int kMaxLaneSteps = 27 * 27;

// The diagonal beside a cell that drops toward `drop`, on its right or its left.
EDirection SideDiagonal(EDirection drop, bool right) {
  switch (drop) {
    case EDirection::UP:
      return right ? EDirection::UP_LEFT : EDirection::UP_RIGHT;
    case EDirection::LEFT:
      return right ? EDirection::DOWN_LEFT : EDirection::UP_LEFT;
    case EDirection::RIGHT:
      return right ? EDirection::UP_RIGHT : EDirection::DOWN_RIGHT;
    case EDirection::DOWN:
      return right ? EDirection::DOWN_RIGHT : EDirection::DOWN_LEFT;
    default:
      return EDirection::NONE;
  }
}

}  // namespace

bool TileManager::CheckNotBlockState(const GameTile* target, const GameTile* basic, EDirection direction) const {
  if (!target || !basic) return false;
  if (!target->IsDroppedAble() || target->TileKind() == ETileKind::START) return false;
  const GameTile* prev = GetPreviousTileOrNull(target);
  if (!prev) return true;
  auto closed = [this](const GameTile* cell, EDirection d) {
    return CheckBarricade(cell->Matrix().x, cell->Matrix().y, d);
  };
  if (const GameTile* next = GetNextTileOrNull(basic)) {
    if (closed(basic, direction) && closed(next, direction)) return false;
    if (closed(prev, prev->DropDirection()) && closed(next, direction)) return false;
  }
  if (prev->TileKind() == ETileKind::VOID) return true;
  if (closed(basic, basic->DropDirection()) && closed(prev, prev->DropDirection())) return false;
  if (closed(basic, basic->DropDirection()) && closed(basic, direction)) return false;
  const GameTile* cell = prev;
  for (int steps = 0; cell->TileKind() != ETileKind::START; ++steps) {
    if (cell->IsDropAble(cell->DropDirection())) return false;
    if (cell->NormalBlock()) return true;
    const GameTile* up = GetPreviousTileOrNull(cell);
    if (!up || steps >= kMaxLaneSteps) return true;
    cell = up;
  }
  const GameBlock* normal = cell->NormalBlock();
  if (!normal || (normal->IsDropAble() && cell->IsDropAble(EDirection::NONE))) {
    const GameBlock* top = cell->GetTopBlockOrNull();
    return top && !top->Property().moveProperty.AnotherDrop;
  }
  return true;
}

bool TileManager::CheckDirectionDrop(EDirection direction) const {
  const bool right = direction == EDirection::RIGHT;
  for (const auto& lane : EndToStartTiles()) {
    for (std::size_t i = 0; i < lane.size(); ++i) {
      const GameTile* cell = lane[i];
      if (!cell->IsDropAble(EDirection::NONE)) continue;
      const GameTile* below = i > 0 ? lane[i - 1] : nullptr;
      if (below && below->IsDroppedAble()) continue;
      // Only a block held up all the way down its lane looks sideways.
      bool held = true;
      for (int steps = 0; below && steps < kMaxLaneSteps; below = GetNextTileOrNull(below), ++steps) {
        if (below->IsDroppedAble()) {
          held = false;
          break;
        }
        if (!below->IsDropAble(below->DropDirection())) break;
      }
      if (!held) continue;
      const CellPosition at = cell->Matrix();
      const GameTile* beside = GetConnectedTileOrNull(at.x, at.y, SideDiagonal(cell->DropDirection(), right));
      if (beside && beside != cell && beside->IsDroppedAble()) {
        [[maybe_unused]] const bool open = CheckNotBlockState(beside, cell, direction);
      }
    }
  }
  return false;
}

}  // namespace game
