#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

using Trace = std::vector<std::string>;

TEST(TurnLoop, ThePlaySceneBuildsTheBoardAndPassesThroughPopAndDropToTheWait) {
  TurnWorld w(PlainStage({}, 20));
  ASSERT_NE(w.logic, nullptr);
  ASSERT_GE(w.StepUntilWaiting(), 0);
  EXPECT_EQ(w.TakeTrace(), (Trace{"MAPSETTING", "POP", "OBSTACLE", "DROP", "WAITUSERINPUT"}));
  EXPECT_TRUE(w.IsSettledAndFull());
  EXPECT_TRUE(w.registry->IsSwapAble);
  EXPECT_EQ(w.stageRules->PreMoveCount, 20);
}

TEST(TurnLoop, ATapOnAGroupPopsItCostsAMoveAndTheColumnFallsIntoItsPlace) {
  // Three reds stacked at the bottom of column 4 are the only group.
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 20));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.TakeTrace();
  std::vector<EColor> column;
  for (int y = 0; y < 6; ++y) column.push_back(w.Plain(4, y)->Color());
  const engine::Handle<GameBlock> tapped(w.Plain(4, 7));

  ASSERT_TRUE(w.Tap(4, 7));
  ASSERT_GE(w.StepUntilWaiting(), 0);

  EXPECT_EQ(w.stageRules->PreMoveCount, 19);
  EXPECT_FALSE(tapped) << "the popped block went back to the pool";
  EXPECT_EQ(w.TakeTrace(), (Trace{"(merge)", "POP", "ITEM_CREATE", "DROP", "DROP", "OBSTACLE", "POP", "OBSTACLE",
                                  "DROP", "WAITUSERINPUT"}));
  w.StepFrames(36);  // the landing bounce of the last blocks (0.5 s)
  EXPECT_TRUE(w.IsSettledAndFull());
  for (int y = 0; y < 6; ++y) EXPECT_EQ(w.Plain(4, y + 3)->Color(), column[static_cast<std::size_t>(y)]) << "row " << y;
  for (int x : {3, 5}) {
    for (int y = 0; y < 9; ++y) EXPECT_EQ(w.Plain(x, y)->Color(), static_cast<EColor>((x + 2 * y) % 4)) << x << "," << y;
  }
}

}  // namespace
}  // namespace game::testing
