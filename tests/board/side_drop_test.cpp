// The side-drop tests: whether the cell beside a blocked block will get nothing from its own
// lane, so that the block could slide into it; and the sweep over every lane that asks it and
// changes nothing.

#include <gtest/gtest.h>

#include <map>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

StageObject Piece(EID id, int x, int y, int etc = 0) {
  return {x, y, static_cast<int>(id), etc, 6, 1};
}

TEST(SideDrop, TheCellBesideGetsNothingFromItsOwnLane) {
  // The block on (3, 6) would slide down and to the right into (4, 7); lanes are the columns.
  struct Case {
    const char* name;
    std::vector<StageObject> objects;
    std::vector<std::pair<int, int>> cleared;
    bool open;
  };
  const Case cases[] = {
      {"the cell holds a block", {}, {}, false},
      {"the block above it falls in", {}, {{4, 7}}, false},
      {"a box above it holds its lane", {Piece(EID::BOX, 4, 6)}, {{4, 7}}, true},
      {"barricades close both sides toward it",
       {Piece(EID::BOX, 4, 6), Piece(EID::BARRICADE, 4, 6, 1), Piece(EID::BARRICADE, 4, 7, 1)},
       {{4, 7}},
       false},
      {"an empty lane gets new blocks", {}, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}, false},
      {"an empty lane under an ice-bound entry gets none",
       {Piece(EID::ICE, 4, 0)},
       {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnWorld w(BuildStage({.blocks = QuietPattern(), .objects = c.objects}));
    ASSERT_GE(w.StepUntilWaiting(), 0);
    for (auto [x, y] : c.cleared) w.ClearBlock(x, y);
    EXPECT_EQ(w.board->CheckNotBlockState(&w.Cell(4, 7), &w.Cell(3, 6), EDirection::RIGHT), c.open);
  }
}

TEST(SideDrop, AStartCellNeverTakesASideDrop) {
  TurnWorld w(PlainStage(QuietPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 0);
  EXPECT_FALSE(w.board->CheckNotBlockState(&w.Cell(4, 0), &w.Cell(3, 1), EDirection::RIGHT));
}

TEST(SideDrop, TheSweepOverTheLanesAnswersFalseAndMovesNothing) {
  TurnWorld w(BuildStage({.blocks = QuietPattern(), .objects = {Piece(EID::BOX, 4, 6)}}));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.ClearBlock(4, 7);  // (4, 7) stays empty under the box: the blocks beside it could slide in
  std::map<const GameBlock*, std::pair<const GameTile*, bool>> before;
  for (GameBlock* b : w.registry->Blocks()) before[b] = {b->Tile(), b->IsDropped()};
  for (EDirection side : {EDirection::RIGHT, EDirection::LEFT}) EXPECT_FALSE(w.board->CheckDirectionDrop(side));
  for (GameBlock* b : w.registry->Blocks()) {
    EXPECT_EQ(before[b].first, b->Tile());
    EXPECT_EQ(before[b].second, b->IsDropped());
  }
}

}  // namespace
}  // namespace game::testing
