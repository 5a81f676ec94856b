// A cell's part of gravity: the drop step that lets its plain block fall as far as it can, the
// walk down the lanes that gives the fall its path, the one-row steps of the big relic, and the
// gate of a START cell for new blocks.

#include <algorithm>

#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"

namespace game {
namespace {

// Longer than any lane of a 27 x 27 board, so a walk or a sweep always ends.
constexpr int kMaxWalk = 1000;

struct RelicCorners {
  GameTile* left = nullptr;   // lowest cell of the leftmost column
  GameTile* right = nullptr;  // lowest cell of the rightmost column
};

RelicCorners LowerCorners(const std::vector<GameBlock*>& parts) {
  RelicCorners c;
  for (GameBlock* p : parts) {
    GameTile* cell = p->Tile();
    if (!cell) continue;
    const CellPosition m = cell->Matrix();
    if (!c.left || m.x < c.left->Matrix().x || (m.x == c.left->Matrix().x && m.y > c.left->Matrix().y)) c.left = cell;
    if (!c.right || m.x > c.right->Matrix().x || (m.x == c.right->Matrix().x && m.y > c.right->Matrix().y)) {
      c.right = cell;
    }
  }
  return c;
}

}  // namespace

bool GameTile::IsCreateBlock() const {
  for (const auto& handle : blocks) {
    const GameBlock* b = handle.Get();
    if (!b) continue;
    if (b->Property().depth == EDepth::NORMAL) return false;
    const EID id = b->ID();
    if (id == EID::JAIL || id == EID::ICE || id == EID::RELIC_IN_INVISIBLE_BOX || id == EID::INVISIBLE_BOX)
      return false;
  }
  return true;
}

GameTile* GameTile::WalkDropPath(GameBlock& block, std::vector<engine::Vector3>& path) {
  const TileManager* board = TileManager::GetInstance();
  GameTile* t = this;
  for (int step = 0; step < kMaxWalk && t->TileKind() != ETileKind::END; ++step) {
    GameTile* n = t->ExitTile();
    if (!n) {
      // Every step is held to the tests of the first: a barricade on the way or a cell that
      // takes no falling block (a START cell, a cover that holds) ends the fall before it, so a
      // block passing several empty cells at once never goes through a barricade.
      const CellPosition at = t->Matrix();
      if (board && board->CheckBarricade(at.x, at.y, t->DropDirection())) break;
      n = t->LandingTileOrNull(t->DropDirection());
    }
    if (!n || !block.DropCheck(n) || !n->IsDroppedAble()) break;
    path.push_back(n->GetPosition());
    t = n;
  }
  return t;
}

void GameTile::Drop() {
  // Without a side drop the block falls only if the test toward the drop direction holds, and
  // that test's quick part settles nearly every cell of a standing board.
  if (!isSideDrop && !MayLeaveToward(DropDirection())) return;
  const GameBlock* normal = NormalBlock();
  if (!normal) return;
  EDirection dir = DropDirection();
  // For any block but a big relic the test toward the drop direction holds every test of the
  // one toward no direction, so a plain fall runs only the first.
  if (isSideDrop || normal->ID() == EID::BIG_RELIC) {
    if (!IsDropAble(EDirection::NONE)) return;
  }
  if (isSideDrop) {
    dir = sideDropDirection;
    SetIsSideDrop(false);
  } else if (!IsDropAble(dir)) {
    return;
  }
  if (!GetConnectTileOrNull(dir) && !ExitTile()) return;
  if (std::any_of(blocks.begin(), blocks.end(), [](const auto& h) { return h && h->ID() == EID::BIG_RELIC; })) {
    RelicFall(dir);
    return;
  }
  // A fall puts the block into its target's list, never into this one, and the step ends with
  // the first block that leaves, so the list can be walked in place.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    GameBlock* b = blocks[i].Get();
    if (!b || b->Property().depth != EDepth::NORMAL || !b->IsDropAble()) continue;
    dropPath.clear();
    GameTile* target = WalkDropPath(*b, dropPath);
    if (target == this) continue;
    if (b->Drop(target, &dropPath)) {
      RemoveBlock(b);
      return;
    }
  }
}

void GameTile::RelicFall(EDirection direction) {
  const TileManager* board = TileManager::GetInstance();
  const auto found = board ? board->GetBigObjectPartOrNull(NormalBlock()) : std::nullopt;
  if (!found) return;
  const std::vector<GameBlock*>& parts = *found;
  auto moveTo = [](GameBlock* part, GameTile* cell) {
    GameTile* from = part->Tile();
    const std::vector<engine::Vector3> path{cell->GetPosition()};
    if (!part->Drop(cell, &path)) return false;
    part->isBigRelicDropAble = false;
    if (from) from->RemoveBlock(part);
    return true;
  };
  bool changed = true;
  for (int sweep = 0; changed && sweep < kMaxWalk; ++sweep) {
    changed = false;
    for (GameBlock* part : parts) {
      if (std::none_of(parts.begin(), parts.end(), [](const GameBlock* p) { return p->isBigRelicDropAble; })) {
        for (GameBlock* p : parts) p->isBigRelicDropAble = true;  // a new one-row step begins
        changed = true;
      }
      GameTile* cell = part->Tile();
      if (!part->isBigRelicDropAble || !cell) continue;
      const RelicCorners corners = LowerCorners(parts);
      if (!corners.left || !corners.right) return;
      if (cell == corners.left || cell == corners.right) {
        GameTile* below = cell->GetConnectTileOrNull(cell->DropDirection());
        if (!below) continue;
        if (corners.left->Matrix().y != corners.right->Matrix().y) {  // the other corner went first
          changed = moveTo(part, below) || changed;
          continue;
        }
        GameTile* other = cell == corners.left ? corners.right : corners.left;
        GameTile* support = other->GetConnectTileOrNull(other->DropDirection());
        if (!support || !below->IsDroppedAble() || !support->IsDroppedAble()) continue;
        changed = moveTo(part, below) || changed;
        continue;
      }
      const CellPosition m = cell->Matrix();
      const CellPosition l = corners.left->Matrix();
      const CellPosition r = corners.right->Matrix();
      if ((m.x == l.x && m.y <= l.y - 2) || (m.x == r.x && m.y <= r.y - 2)) {
        if (GameTile* next = cell->GetConnectTileOrNull(direction)) changed = moveTo(part, next) || changed;
      }
    }
  }
}

}  // namespace game
