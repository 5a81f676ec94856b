// Swap play through the turn loop: a drag swaps two neighbours; a swap that lines three or more
// up pops them (a longer line leaves its special) and counts a move; one that lines nothing up
// is undone and counts none; two specials swapped together go off as their combination.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

// The swapped pair lands while the loop still waits; the move then runs to the next wait.
int StepThroughTheMove(TurnWorld& w) {
  if (w.StepUntil([&] { return !w.IsWaiting(); }, 60) < 0) return -1;
  return w.StepUntilWaiting();
}

int SpecialsIn(TurnWorld& w, EID id, int row) {
  int count = 0;
  for (int x = 0; x < 9; ++x) count += w.Plain(x, row) && w.Plain(x, row)->ID() == id;
  return count;
}

TEST(SwapMoves, ASwapThatLinesThreeUpPopsThemAndCountsAMove) {
  // The orange below (4, 4) comes up beside the two oranges on its left.
  TurnWorld w(PlainStage(WithCells(WithCells(QuietPattern(), 'O', {{2, 4}, {3, 4}}), 'O', {{4, 5}}), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const engine::Handle<GameBlock> mover(w.Plain(4, 5));
  const engine::Handle<GameBlock> left(w.Plain(2, 4));
  ASSERT_TRUE(w.Drag(4, 5, EDirection::UP));
  ASSERT_GE(StepThroughTheMove(w), 0);
  EXPECT_EQ(w.stageRules->PreMoveCount, 19);
  EXPECT_FALSE(mover);
  EXPECT_FALSE(left);
  EXPECT_EQ(w.stageRules->PreScore, 3 * 50);
  w.StepFrames(36);  // the landing bounces
  EXPECT_TRUE(w.IsSettledAndFull());
}

TEST(SwapMoves, ASwapThatLinesNothingUpGoesBackAndCountsNoMove) {
  TurnWorld w(PlainStage(QuietPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const engine::Handle<GameBlock> a(w.Plain(4, 4));
  const engine::Handle<GameBlock> b(w.Plain(5, 4));
  ASSERT_TRUE(w.Drag(4, 4, EDirection::RIGHT));
  EXPECT_FALSE(w.registry->IsSwapAble);  // closed while the pair moves
  ASSERT_GE(w.StepUntil([&] { return w.registry->IsSwapAble; }, 120), 0);
  EXPECT_EQ(a->Tile(), &w.Cell(4, 4));
  EXPECT_EQ(b->Tile(), &w.Cell(5, 4));
  EXPECT_EQ(a->transform().Position(), w.Cell(4, 4).GetPosition());
  EXPECT_FALSE(w.registry->IsSwapHeld());
  EXPECT_EQ(w.stageRules->PreMoveCount, 20);
  EXPECT_TRUE(w.IsWaiting());
}

TEST(SwapMoves, ARowOfFourLeavesAVerticalRocketInIt) {
  TurnWorld w(PlainStage(WithCells(WithCells(QuietPattern(), 'O', {{2, 4}, {3, 4}, {5, 4}}), 'O', {{4, 5}}), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_TRUE(w.Drag(4, 5, EDirection::UP));
  ASSERT_GE(StepThroughTheMove(w), 0);
  EXPECT_EQ(w.stageRules->PreMoveCount, 19);
  EXPECT_EQ(SpecialsIn(w, EID::VERTICAL, 4), 1);
  w.StepFrames(36);
  EXPECT_TRUE(w.IsSettledAndFull());
}

TEST(SwapMoves, TwoSpecialsSwappedTogetherGoOffAsTheirCombination) {
  TurnWorld w(PlainStage(WithCells(WithCells(QuietPattern(), 'h', {{4, 4}}), 'v', {{5, 4}}), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.TakeTrace();
  ASSERT_TRUE(w.Drag(4, 4, EDirection::RIGHT));
  ASSERT_GE(StepThroughTheMove(w), 0);
  const std::vector<std::string> trace = w.TakeTrace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "COMBINE");
  EXPECT_EQ(w.stageRules->PreMoveCount, 19);
  for (GameBlock* b : w.registry->Blocks()) EXPECT_EQ(b->ID(), EID::NORMAL);
  // A cross over the row and the column of the cell the swiped rocket came to; both rockets
  // left their cells first.
  EXPECT_EQ(w.stageRules->PreScore, 15 * 25);
}

}  // namespace
}  // namespace game::testing
