// The search for the best swap in the visible window: pairs of specials side by side, and for
// every block the lines it would complete by changing places with a neighbour. A pair of
// specials wins, then the line that makes the best special, then a rainbow beside a plain block,
// then the plain line that scores most.

#include <array>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"

namespace game {
namespace {

using D = EDirection;
constexpr std::array<D, 4> kSides{D::UP, D::LEFT, D::RIGHT, D::DOWN};
// The order in which a line hint's special wins.
constexpr std::array<EItem, 6> kLineChoice{EItem::COLOR_BOMB,    EItem::RHOMBUS_BOMB,    EItem::X_BOMB,
                                           EItem::VERTICAL_BOMB, EItem::HORIZONTAL_BOMB, EItem::FISH};

// The two sides of a line toward `l`: A then B.
std::pair<D, D> SidesOf(D l) {
  switch (l) {
    case D::UP:
      return {D::RIGHT, D::LEFT};
    case D::LEFT:
      return {D::UP, D::DOWN};
    case D::RIGHT:
      return {D::DOWN, D::UP};
    default:
      return {D::LEFT, D::RIGHT};
  }
}

bool IsAcross(D d) {
  return d == D::LEFT || d == D::RIGHT;
}

bool IsSpecialOrPlain(EID id) {
  return static_cast<int>(id) >= static_cast<int>(EID::NORMAL) && static_cast<int>(id) <= static_cast<int>(EID::FISH);
}

// What a special swapped with its neighbour sets off; NONE for a pair that is no combination.
ECombine SpecialPair(EID centre, EID neighbour) {
  const bool rocket = neighbour == EID::HORIZONTAL || neighbour == EID::VERTICAL;
  switch (centre) {
    case EID::HORIZONTAL:
    case EID::VERTICAL:
      if (rocket) return ECombine::CROSS;
      if (neighbour == EID::RHOMBUS) return ECombine::BIG_CROSS;
      if (neighbour == EID::X) return ECombine::ASTERISK;
      if (neighbour == EID::COLOR_BOMB) return ECombine::RAINBOW_DIRECTION;
      return ECombine::NONE;
    case EID::RHOMBUS:
      if (rocket) return ECombine::BIG_CROSS;
      if (neighbour == EID::RHOMBUS) return ECombine::BIG_RHOMBUS;
      if (neighbour == EID::X) return ECombine::BIG_X;
      if (neighbour == EID::COLOR_BOMB) return ECombine::RAINBOW_RHOMBUS;
      return ECombine::NONE;
    case EID::X:
      if (rocket || neighbour == EID::X) return ECombine::ASTERISK;
      if (neighbour == EID::RHOMBUS) return ECombine::BIG_X;
      if (neighbour == EID::COLOR_BOMB) return ECombine::RAINBOW_X;
      return ECombine::NONE;
    case EID::COLOR_BOMB:
      if (neighbour == EID::NORMAL) return ECombine::RAINBOW_NORMAL;
      if (rocket) return ECombine::RAINBOW_DIRECTION;
      if (neighbour == EID::RHOMBUS) return ECombine::RAINBOW_RHOMBUS;
      if (neighbour == EID::X) return ECombine::RAINBOW_X;
      if (neighbour == EID::COLOR_BOMB) return ECombine::RAINBOW_RAINBOW;
      return ECombine::NONE;
    default:
      return ECombine::NONE;
  }
}

// A rainbow beside a plain block ranks below every other pair of specials.
int PairRank(ECombine combine) {
  return combine == ECombine::RAINBOW_NORMAL ? -1 : static_cast<int>(combine);
}

// Up to two blocks met one after another from a cell.
struct Run {
  std::array<GameBlock*, 2> blocks{};
  std::array<CellPosition, 2> cells{};
  int size = 0;
  GameBlock* First() const { return size > 0 ? blocks[0] : nullptr; }
};

// What the search asks of each cell of the window, asked once per search.
struct CellFacts {
  GameBlock* normal = nullptr;
  bool walkable = false;        // pop-able with a plain-layer block: a line can pass through it
  bool swaps = false;           // its block can swap at all
  std::array<bool, 4> moves{};  // it can move toward UP, LEFT, RIGHT, DOWN
};

class WindowFacts {
 public:
  explicit WindowFacts(const TileManager& board) : corner_(board.PreViewLeftTop()) {
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        const GameTile* cell = board.GetTileOrNull(corner_ + CellPosition{x, y});
        if (!cell) continue;
        CellFacts& f = cells_[static_cast<std::size_t>(y * 9 + x)];
        f.normal = cell->NormalBlock();
        f.walkable = f.normal && cell->IsPopAble();
        f.swaps = cell->IsSwapAble(D::NONE);
        for (std::size_t d = 0; d < kSides.size(); ++d) f.moves[d] = cell->IsSwapAble(kSides[d]);
      }
    }
  }

  // The facts of a cell of the window; nullptr outside it.
  const CellFacts* At(CellPosition p) const {
    const CellPosition local = p - corner_;
    if (local.x < 0 || local.x > 8 || local.y < 0 || local.y > 8) return nullptr;
    return &cells_[static_cast<std::size_t>(local.y * 9 + local.x)];
  }

  // The next cell toward `d` when a line can pass through it.
  const CellFacts* Step(CellPosition from, D d, CellPosition& to) const {
    to = from + CellPosition::Step(d);
    const CellFacts* f = At(to);
    return f && f->walkable ? f : nullptr;
  }

  Run ColourRun(CellPosition from, D d, EColor colour) const {
    Run run;
    CellPosition at = from;
    while (run.size < 2) {
      const CellFacts* f = Step(at, d, at);
      if (!f || f->normal->Color() != colour) break;
      run.blocks[static_cast<std::size_t>(run.size)] = f->normal;
      run.cells[static_cast<std::size_t>(run.size)] = at;
      ++run.size;
    }
    return run;
  }

  bool CanMove(const Run& run, D d) const {
    const CellFacts* f = run.size > 0 ? At(run.cells[0]) : nullptr;
    return f && f->moves[static_cast<std::size_t>(d)];
  }

 private:
  CellPosition corner_;
  std::array<CellFacts, 81> cells_{};
};

// A line hint as found; only the one chosen becomes a HintInfo.
struct LineHint {
  EItem item = EItem::NONE;
  GameBlock* centre = nullptr;
  CellPosition centreCell{};
  D centreDirection = D::NONE;
  GameBlock* mover = nullptr;
  std::array<GameBlock*, 5> blocks{};
  int size = 0;
};

LineHint MakeHint(EItem item, GameBlock* centre, CellPosition centreCell, D centreDirection, GameBlock* mover,
                  const Run& line, std::initializer_list<GameBlock*> named) {
  LineHint hint{item, centre, centreCell, centreDirection, mover};
  for (int i = 0; i < line.size; ++i)
    hint.blocks[static_cast<std::size_t>(hint.size++)] = line.blocks[static_cast<std::size_t>(i)];
  for (GameBlock* b : named) hint.blocks[static_cast<std::size_t>(hint.size++)] = b;
  return hint;
}

HintInfo ToHintInfo(const LineHint& line) {
  HintInfo hint;
  hint.eItem = line.item;
  hint.centerBlock = line.centre;
  hint.centerBlockDirection = line.centreDirection;
  hint.moveBlock = line.mover;
  hint.moveBlockDirection = Opposite(line.centreDirection);
  for (int i = 0; i < line.size; ++i) hint.blocks.emplace_back(line.blocks[static_cast<std::size_t>(i)]);
  return hint;
}

// The lines `c` would complete toward `l` by leaving its cell to a neighbour of colour X.
void LineHints(const WindowFacts& window, GameBlock* c, CellPosition cell, D l, std::vector<LineHint>& hints) {
  CellPosition firstAt;
  const CellFacts* first = window.Step(cell, l, firstAt);
  if (!first || first->normal->Color() == c->Color()) return;
  const EColor x = first->normal->Color();
  Run line;
  line.blocks[0] = first->normal;
  line.size = 1;
  CellPosition secondAt;
  if (const CellFacts* second = window.Step(firstAt, l, secondAt); second && second->normal->Color() == x) {
    line.blocks[1] = second->normal;
    line.size = 2;
  }
  const D h = Opposite(l);
  const auto [a, b] = SidesOf(l);
  const Run back = window.ColourRun(cell, h, x);
  const Run sideA = window.ColourRun(cell, a, x);
  const Run sideB = window.ColourRun(cell, b, x);
  const bool backIn = window.CanMove(back, l);
  const bool aIn = window.CanMove(sideA, b);
  const bool bIn = window.CanMove(sideB, a);
  auto hint = [&](EItem item, D toward, GameBlock* mover, std::initializer_list<GameBlock*> named) {
    hints.push_back(MakeHint(item, c, cell, toward, mover, line, named));
  };
  auto plain = [&] {
    if (aIn) {
      hint(EItem::NONE, a, sideA.First(), {sideA.First()});
    } else if (bIn) {
      hint(EItem::NONE, b, sideB.First(), {sideB.First()});
    } else if (backIn) {
      hint(EItem::NONE, h, back.First(), {back.First()});
    }
  };
  if (line.size == 1) {
    if (window.CanMove(sideB, h)) return;
    if (aIn && back.size > 0) hint(EItem::NONE, a, sideA.First(), {sideA.First(), back.First()});
    return;
  }
  if (back.size == 2 && (aIn || bIn)) {
    // Five in a line whichever side the mover comes from.
    GameBlock* mover = aIn ? sideA.First() : sideB.First();
    hint(EItem::COLOR_BOMB, aIn ? a : b, mover, {back.blocks[0], back.blocks[1], mover});
  } else if (back.size < 2 && sideA.size == 2 && backIn) {
    hint(EItem::RHOMBUS_BOMB, h, back.First(), {sideA.blocks[0], sideA.blocks[1], back.First()});
  } else if (back.size < 2 && sideA.size == 2 && bIn) {
    hint(EItem::RHOMBUS_BOMB, b, sideB.First(), {sideA.blocks[0], sideA.blocks[1], sideB.First()});
  } else if (back.size < 2 && sideA.size == 2) {
    plain();
  } else if (back.size == 1 && sideA.size == 1 && sideB.size >= 1 && backIn) {
    hint(EItem::X_BOMB, h, back.First(), {sideA.First(), sideB.First(), back.First()});
  } else if (back.size == 1 && aIn) {
    hint(IsAcross(a) ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB, a, sideA.First(), {back.First(), sideA.First()});
  } else if (back.size == 1 && bIn) {
    hint(IsAcross(b) ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB, b, sideB.First(), {back.First(), sideB.First()});
  } else {
    plain();
  }
}

// What a plain hint would clear besides its blocks: covers and obstacles beside them, floors
// under them. Every block but a rainbow counts 5.
int PlainScore(const LineHint& hint, const TileManager& board, const BlockManager& registry) {
  const GameTile* centreCell = board.GetTileOrNull(hint.centreCell);
  int score = 0;
  int jams = 0;
  for (int i = 0; i < hint.size; ++i) {
    const GameBlock* b = hint.blocks[static_cast<std::size_t>(i)];
    // The mover is scored where it lands.
    const GameTile* cell = b == hint.mover ? centreCell : b->Tile();
    if (!cell) continue;
    if (b->ID() != EID::COLOR_BOMB) score += 5;
    for (D d : kSides) {
      const GameTile* beside = cell->GetConnectTileOrNull(d);
      const GameBlock* top = beside ? beside->GetTopBlockOrNull() : nullptr;
      if (!top) continue;
      const BlockPopProperty& pop = top->Property().popProperty;
      if (pop.SidePop || pop.SideColorPop) score += 10;
      if (pop.SideColorPop && top->Color() == b->Color()) score += 10;
      const GameBlock* normal = beside->NormalBlock();
      if (normal && registry.GetBlockKind(normal->ID()) == EBlockKind::OBSTACLE) {
        const BlockPopProperty& obstacle = normal->Property().popProperty;
        if (obstacle.SidePop || obstacle.SideColorPop) score += 10;
        if (obstacle.SideColorPop && normal->Color() == b->Color()) score += 10;
      }
    }
    if (const GameBlock* floor = cell->GetBlockOrNULL(EDepth::FLOOR)) {
      if (floor->Property().popProperty.Break) score += 10;
      if (floor->ID() == EID::JAM) ++jams;
    }
  }
  if (jams >= 1 && jams < hint.size) score += 10 * (hint.size - jams);
  return score;
}

}  // namespace

std::optional<HintInfo> BlockManager::HintCheck() const {
  const TileManager* board = TileManager::GetInstance();
  if (!board) return std::nullopt;
  const WindowFacts window(*board);
  std::optional<HintInfo> pair;
  std::vector<LineHint> lines;
  lines.reserve(64);
  for (const auto& handle : blockList) {
    GameBlock* c = handle.Get();
    const GameTile* tile = c ? c->Tile() : nullptr;
    if (!tile) continue;
    const CellPosition cell = tile->Matrix();
    // Only the plain-layer block of a window cell that swaps at all moves in a swap.
    const CellFacts* facts = window.At(cell);
    if (!facts || facts->normal != c || !facts->swaps) continue;
    if (c->ID() != EID::NORMAL && IsSpecialOrPlain(c->ID())) {
      for (D d : kSides) {
        const CellFacts* next = window.At(cell + CellPosition::Step(d));
        if (!next || !next->normal || !next->moves[static_cast<std::size_t>(Opposite(d))]) continue;
        if (!IsSpecialOrPlain(next->normal->ID())) continue;
        const ECombine combine = SpecialPair(c->ID(), next->normal->ID());
        if (combine == ECombine::NONE) continue;
        if (pair && PairRank(combine) <= PairRank(pair->combine)) continue;
        HintInfo hint;
        hint.combine = combine;
        hint.centerBlock = c;
        hint.centerBlockDirection = d;
        hint.moveBlock = next->normal;
        hint.moveBlockDirection = Opposite(d);
        hint.blocks = {hint.centerBlock, hint.moveBlock};
        pair = std::move(hint);
      }
    }
    for (D l : kSides) LineHints(window, c, cell, l, lines);
  }
  if (pair && pair->combine != ECombine::RAINBOW_NORMAL) return pair;
  for (EItem item : kLineChoice) {
    for (const LineHint& hint : lines) {
      if (hint.item == item) return ToHintInfo(hint);
    }
  }
  if (pair) return pair;
  const LineHint* best = nullptr;
  int bestScore = 0;
  for (const LineHint& hint : lines) {
    const int score = PlainScore(hint, *board, *this);
    if (!best || score > bestScore) {
      best = &hint;
      bestScore = score;
    }
  }
  if (!best) return std::nullopt;
  return ToHintInfo(*best);
}

}  // namespace game
