// The shapes in a group of matched blocks of one colour, searched from each block in turn: a
// line of five makes a rainbow, an L or a plus a bomb, a T an X, a line of four a rocket across
// it, a line of three nothing. Shapes that share a block with a better one are dropped.

#include <algorithm>
#include <array>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"

namespace game {
namespace {

constexpr std::array<EDirection, 4> kSides{EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};
// The order in which shapes are accepted.
constexpr std::array<EItem, 7> kChoice{EItem::COLOR_BOMB,      EItem::RHOMBUS_BOMB, EItem::X_BOMB, EItem::VERTICAL_BOMB,
                                       EItem::HORIZONTAL_BOMB, EItem::FISH,         EItem::NONE};

bool IsAcross(EDirection d) {
  return d == EDirection::LEFT || d == EDirection::RIGHT;
}

// A line to the side makes a rocket that fires across it.
EItem RocketOf(EDirection line) {
  return IsAcross(line) ? EItem::VERTICAL_BOMB : EItem::HORIZONTAL_BOMB;
}

struct Shape {
  EItem item = EItem::NONE;
  GameBlock* master = nullptr;
  std::vector<GameBlock*> blocks;
};

// The rules a member of a shape meets, over the group being searched.
class ShapeSearch {
 public:
  explicit ShapeSearch(const std::vector<GameBlock*>& list)
      : list_(list), board_(TileManager::GetInstance()), registry_(BlockManager::GetInstance()) {}

  bool Qualifies(const GameBlock* b, EColor colour) const {
    if (!b || b->Color() != colour) return false;
    const GameTile* cell = b->Tile();
    if (!cell || cell->NormalBlock() != b || !board_ || !board_->IsPreViewTile(cell) || !cell->IsPopAble())
      return false;
    if (b->IsDropAble() && cell->IsDropAble(cell->DropDirection())) return false;  // about to fall
    return std::find(list_.begin(), list_.end(), b) != list_.end();
  }

  // Up to `limit` qualifying blocks met one after another from `from` toward `d`.
  void Along(const GameBlock* from, EDirection d, EColor colour, int limit, std::vector<GameBlock*>& out) const {
    const GameBlock* b = from;
    for (int i = 0; i < limit; ++i) {
      GameBlock* next = registry_ ? registry_->GetConnectBlockOrNull(b, d) : nullptr;
      if (!Qualifies(next, colour)) return;
      out.push_back(next);
      b = next;
    }
  }

  // The block and the qualifying blocks after it toward `d`: 2 is the block and its neighbour.
  int Run(const GameBlock* from, EDirection d) const {
    scratch_.clear();
    Along(from, d, from->Color(), static_cast<int>(list_.size()), scratch_);
    return 1 + static_cast<int>(scratch_.size());
  }

  GameBlock* Neighbour(const GameBlock* from, EDirection d) const {
    GameBlock* next = registry_ ? registry_->GetConnectBlockOrNull(from, d) : nullptr;
    return Qualifies(next, from->Color()) ? next : nullptr;
  }

 private:
  const std::vector<GameBlock*>& list_;
  const TileManager* board_;
  const BlockManager* registry_;
  mutable std::vector<GameBlock*> scratch_;
};

bool HasJail(const GameBlock* b) {
  const GameTile* cell = b->Tile();
  const GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr;
  return top && top->ID() == EID::JAIL;
}

// A master under a jail could not become a special: the first plain or chameleon block of the
// shape that no jail covers takes its place. (Taken from the shape, not from the whole group,
// so the special always appears where its own blocks fly.)
void MoveMasterFromJail(Shape& shape) {
  if (!shape.master || !HasJail(shape.master)) return;
  for (GameBlock* b : shape.blocks) {
    if ((b->ID() == EID::NORMAL || b->ID() == EID::CHAMELEON) && !HasJail(b)) {
      shape.master = b;
      return;
    }
  }
}

// The shapes searched from one block of a group that is not of four or three blocks.
void ShapesFrom(GameBlock* b, const ShapeSearch& search, std::array<int, 4>& recorded, std::vector<Shape>& found) {
  const EColor colour = b->Color();
  b->ClearMatchCounts();
  int longest = 0;
  EDirection along = EDirection::UP;
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    const int run = search.Run(b, kSides[i]);
    recorded[i] = std::max(recorded[i], run);
    if (run > longest) {
      longest = run;
      along = kSides[i];
    }
  }
  auto shapeOf = [&](EItem item, GameBlock* master, std::vector<GameBlock*> blocks) {
    found.push_back({item, master, std::move(blocks)});
  };
  if (longest >= 5) {
    std::vector<GameBlock*> five{b};
    search.Along(b, along, colour, 4, five);
    if (five.size() == 5) shapeOf(EItem::COLOR_BOMB, b, five);
    return;
  }
  if (longest >= 3) {
    bool any = false;
    for (EDirection side : kSides) {
      if (side == along) continue;
      std::vector<GameBlock*> blocks{b};
      search.Along(b, side, colour, 2, blocks);
      search.Along(b, along, colour, 2, blocks);
      if (blocks.size() == 5) {
        shapeOf(EItem::RHOMBUS_BOMB, b, blocks);
        any = true;
      }
    }
    if (any) return;
  }
  // A plus: the four neighbours, in order, as far as they qualify.
  std::vector<GameBlock*> plus{b};
  for (EDirection side : kSides) {
    GameBlock* n = search.Neighbour(b, side);
    if (!n) break;
    plus.push_back(n);
  }
  if (plus.size() == 5) {
    shapeOf(EItem::RHOMBUS_BOMB, b, plus);
    return;
  }
  if (longest >= 3) {
    std::vector<GameBlock*> tee{b};
    search.Along(b, along, colour, 2, tee);
    const bool across = IsAcross(along);
    GameBlock* one = search.Neighbour(b, across ? EDirection::UP : EDirection::LEFT);
    GameBlock* two = search.Neighbour(b, across ? EDirection::DOWN : EDirection::RIGHT);
    if (one) tee.push_back(one);
    if (two) tee.push_back(two);
    if (tee.size() == 5) {
      shapeOf(EItem::X_BOMB, b, tee);
      return;
    }
    bool any = false;
    for (std::size_t i = 0; i < kSides.size(); ++i) {
      if (recorded[i] < 4) continue;
      std::vector<GameBlock*> four{b};
      search.Along(b, kSides[i], colour, 3, four);
      if (four.size() != 4) continue;
      // The master is the second block of the line itself, so it always lies in the shape.
      shapeOf(RocketOf(kSides[i]), four[1], four);
      any = true;
    }
    if (any) return;
  }
  std::vector<GameBlock*> three{b};
  search.Along(b, along, colour, 2, three);
  if (three.size() == 3) shapeOf(EItem::NONE, b, three);
}

std::vector<Shape> FindShapes(const std::vector<GameBlock*>& list) {
  const ShapeSearch search(list);
  std::vector<Shape> found;
  if (list.size() == 4) {
    int longest = 0;
    GameBlock* start = nullptr;
    EDirection along = EDirection::UP;
    for (GameBlock* b : list) {
      for (EDirection d : kSides) {
        const int run = search.Run(b, d);
        if (run >= 4) {
          found.push_back({RocketOf(d), search.Neighbour(b, d), list});
          return found;
        }
        if (run > longest) {
          longest = run;
          start = b;
          along = d;
        }
      }
    }
    if (longest == 3) {
      std::vector<GameBlock*> three{start};
      search.Along(start, along, start->Color(), 2, three);
      found.push_back({EItem::NONE, start, three});
    }
    return found;
  }
  if (list.size() == 3) {
    found.push_back({EItem::NONE, nullptr, list});
    return found;
  }
  std::array<int, 4> recorded{};
  for (GameBlock* b : list) {
    if (b) ShapesFrom(b, search, recorded, found);
  }
  return found;
}

}  // namespace

std::vector<ItemBlockList> GameBlock::ItemCreateCheck(const std::vector<GameBlock*>& list) {
  std::vector<Shape> found = FindShapes(list);
  for (Shape& shape : found) MoveMasterFromJail(shape);
  std::vector<ItemBlockList> accepted;
  std::vector<const GameBlock*> taken;
  for (EItem item : kChoice) {
    for (const Shape& shape : found) {
      if (shape.item != item) continue;
      const bool overlaps = std::any_of(shape.blocks.begin(), shape.blocks.end(), [&](const GameBlock* b) {
        return std::find(taken.begin(), taken.end(), b) != taken.end();
      });
      if (overlaps) continue;
      taken.insert(taken.end(), shape.blocks.begin(), shape.blocks.end());
      ItemBlockList& result = accepted.emplace_back();
      result.eItem = shape.item;
      result.masterBlock = shape.master;
      for (GameBlock* b : shape.blocks) result.removeBlocks.emplace_back(b);
    }
  }
  return accepted;
}

}  // namespace game
