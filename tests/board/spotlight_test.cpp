// The board's share of the tutorial's spotlight: barricades and tunnel marks come up for any
// lit cell, rails only on their own cell, a gear when a cell of its ring is lit; switching the
// spotlight off leaves every piece as it was.

#include <gtest/gtest.h>

#include "blocks/big/gear.h"
#include "board/rail.h"
#include "engine/render/sprite_renderer.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

int OrderOf(const engine::GameObject* marker) {
  const auto* renderer = marker ? marker->GetComponent<engine::SpriteRenderer>() : nullptr;
  return renderer ? renderer->sortingOrder : -1;
}

struct SpotlightBoard {
  SpotlightBoard()
      : w(BuildStage({.blocks = QuietPattern(),
                      .objects = {{6, 2, static_cast<int>(EID::BARRICADE), 0, 0, 0},
                                  {1, 2, static_cast<int>(EID::TUNNEL_ENTRANCE), EncodeCell(1, 6), 0, 0},
                                  {1, 6, static_cast<int>(EID::TUNNEL_EXIT), EncodeCell(1, 2), 0, 0},
                                  {7, 1, static_cast<int>(EID::RAIL), 10, 1, 1},
                                  {7, 2, static_cast<int>(EID::RAIL), 10, 1, 1},
                                  {3, 4, static_cast<int>(EID::GEAR), 0, 6, 1}}})) {
    w.StepUntilWaiting();
  }
  Rail* RailAt(CellPosition at) const {
    for (Rail* r : w.board->Rails()) {
      if (r->Tile() && r->Tile()->Matrix() == at) return r;
    }
    return nullptr;
  }
  TurnWorld w;
};

TEST(Spotlight, MarkersComeUpForAnyCellAndGoBackToExactlyTheirOrder) {
  SpotlightBoard b;
  TileManager& board = *b.w.board;
  engine::GameObject* barricade = board.HorizontalBarricadeOrNull({6, 2});
  ASSERT_NE(barricade, nullptr);
  ASSERT_EQ(board.Tunnels().size(), 2u);
  const int barricadeOrder = OrderOf(barricade);
  const int tunnelOrder = OrderOf(board.Tunnels()[0]);
  for (int round = 0; round < 3; ++round) {
    board.SetSpecialHighlight(true, 0, 8);  // a cell far from all of them
    EXPECT_EQ(OrderOf(barricade), barricadeOrder + 10 + 1000);
    EXPECT_EQ(OrderOf(board.Tunnels()[0]), tunnelOrder + 10 + 1000);
    board.SetSpecialHighlight(false, 0, 8);
    EXPECT_EQ(OrderOf(barricade), barricadeOrder);
    EXPECT_EQ(OrderOf(board.Tunnels()[0]), tunnelOrder);
  }
}

TEST(Spotlight, RailsAndGearsComeUpOnlyForTheirOwnCells) {
  SpotlightBoard b;
  TileManager& board = *b.w.board;
  Rail* lit = b.RailAt({7, 1});
  Rail* other = b.RailAt({7, 2});
  ASSERT_TRUE(lit && other);
  const int railOrder = lit->railTopRenderer->sortingOrder;
  board.SetSpecialHighlight(true, 7, 1);
  EXPECT_EQ(lit->railTopRenderer->sortingOrder, railOrder + 1000);
  EXPECT_EQ(lit->railRenderer->maskInteraction, engine::SpriteMaskInteraction::None);
  EXPECT_LT(other->railTopRenderer->sortingOrder, 1000);
  board.SetSpecialHighlight(false, 7, 1);
  EXPECT_EQ(lit->railTopRenderer->sortingOrder, railOrder);

  ASSERT_EQ(board.Gears().size(), 1u);
  const Gear& gear = *board.Gears()[0];
  board.SetSpecialHighlight(true, 4, 5);  // the gear's centre is no cell of its ring
  EXPECT_EQ(gear.gearSprite->sortingOrder, 200);
  board.SetSpecialHighlight(true, 5, 6);
  EXPECT_EQ(gear.gearSprite->sortingOrder, 1800);
  board.SetSpecialHighlight(false, 5, 6);
  EXPECT_EQ(gear.gearSprite->sortingOrder, 200);
}

}  // namespace
}  // namespace game::testing
