// The board's test controls: one gravity pass, one refill and a shuffle, each run only when the
// board allows it.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

TEST(SceneControls, TheDropTestRunsOnePassOnlyWhenABlockCanLeaveItsCell) {
  TurnWorld w(PlainStage(QuietPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const engine::Handle<GameBlock> above(w.Plain(4, 3));
  w.board->DropTest();  // a full board: nothing can fall
  EXPECT_EQ(above->Tile(), &w.Cell(4, 3));
  EXPECT_FALSE(above->IsDropped());
  w.ClearBlock(4, 4);
  w.board->DropTest();
  EXPECT_EQ(above->Tile(), &w.Cell(4, 4));
  EXPECT_TRUE(above->IsDropMoving());
}

TEST(SceneControls, TheRefillTestRunsOnlyWhenAStartCellCanTakeABlock) {
  TurnWorld w(PlainStage(QuietPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  const std::size_t blocks = w.registry->Blocks().size();
  w.board->CreateBlockTest();
  EXPECT_EQ(w.registry->Blocks().size(), blocks);
  w.ClearBlock(2, 0);
  w.board->CreateBlockTest();
  EXPECT_EQ(w.registry->Blocks().size(), blocks);  // one gone, one new
  ASSERT_GE(w.StepUntil([&] { return w.Plain(2, 0) && !w.Plain(2, 0)->IsDropMoving(); }, 120), 0);
}

TEST(SceneControls, TheShuffleTestStartsTheShuffle) {
  TurnWorld w(PlainStage(QuietPattern(), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.board->ShuffleTest();
  EXPECT_TRUE(w.board->ShuffleOn);
}

}  // namespace
}  // namespace game::testing
