#pragma once
// Stage 10 of the board fixtures (81 plain blocks, one 9 x 9 window) painted from rows of
// letters, for the line matches and the swap hints: R Y a red or yellow plain block; h v r x c a
// red horizontal rocket, vertical rocket, bomb, X or rainbow; '.' (or a short row) green, blue,
// purple and orange by (x + 2y) mod 4, where no two neighbours match and no swap lines three up.

#include <ostream>
#include <string>
#include <vector>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/board_world.h"
#include "foundation/play_state.h"

namespace game {

// Cells read as (x, y) in test failures.
inline void PrintTo(const CellPosition& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ")";
}

}  // namespace game

namespace game::testing {

class PaintedBoard {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  explicit PaintedBoard(const std::vector<std::string>& rows) {
    w.Build(10);
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        const char c = y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()) ? rows[y][x] : '.';
        Paint(x, y, c);
      }
    }
  }

  GameBlock* At(int x, int y) const { return w.Cell(x, y).NormalBlock(); }
  GameBlock* Paint(int x, int y, char c) const {
    const std::string colours = "RY";
    constexpr EColor kGround[] = {EColor::GREEN, EColor::BLUE, EColor::PURPLE, EColor::ORANGE};
    const std::string specials = "hvrxc";
    const EID kinds[] = {EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS, EID::X, EID::COLOR_BOMB};
    GameBlock* b = At(x, y);
    if (const auto k = colours.find(c); k != std::string::npos) {
      b->Setting(static_cast<EColor>(k), EID::NORMAL, 1, 0);
    } else if (const auto s = specials.find(c); s != std::string::npos) {
      b->Setting(EColor::RED, kinds[s], 1, 0);
    } else {
      b->Setting(kGround[(x + 2 * y) % 4], EID::NORMAL, 1, 0);
    }
    b->ApplySprite(0);
    return b;
  }
  // Puts an obstacle of that kind (from the rule table) on the cell, over or beside its block.
  GameBlock* Place(EID id, int x, int y) const {
    GameBlock* o = w.registry->GetGameBlockOrNull(id);
    o->Setting(EColor::NONE, id, 1, 0);
    o->SetProperty(w.data->GetObstacleDataOrNULL(static_cast<int>(id)));
    o->SetTile(&w.Cell(x, y));
    o->SetPosition();
    return o;
  }
  std::vector<GameBlock*> Blocks(std::initializer_list<std::pair<int, int>> cells) const {
    std::vector<GameBlock*> list;
    for (auto [x, y] : cells) list.push_back(At(x, y));
    return list;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) w.world.Step(kFrame);
  }
  PlayState& Play() { return PlayState::Of(w.world); }

  BoardWorld w;
};

inline CellPosition CellOf(const GameBlock* b) {
  return b && b->Tile() ? b->Tile()->Matrix() : CellPosition{-1, -1};
}

}  // namespace game::testing
