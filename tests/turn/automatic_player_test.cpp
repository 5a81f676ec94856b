// The automatic player plays the hint block once each time the loop waits for a tap, until the
// stage is over.

#include <gtest/gtest.h>

#include <algorithm>

#include "turn/auto_play.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

int CountedMoves(const std::vector<std::string>& trace) {
  return static_cast<int>(
      std::count_if(trace.begin(), trace.end(), [](const std::string& s) { return s == "(merge)" || s == "COMBINE"; }));
}

TEST(AutomaticPlayer, PlaysOneMoveOnTheHintBlockPerWaitUntilTheMovesAreSpent) {
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 3));
  AutoPlay::Of(w.world).tapsByItself = true;
  ASSERT_GE(w.StepUntil([&] { return w.stageRules->PreMoveCount == 0 && w.IsWaiting(); }, 3000), 0);
  w.StepFrames(120);
  const std::vector<std::string> trace = w.TakeTrace();
  EXPECT_EQ(CountedMoves(trace), 3);
  EXPECT_EQ(w.stageRules->PreMoveCount, 0);
  EXPECT_EQ(w.StateName(), "WAITUSERINPUT") << "out of moves the loop stays waiting";
}

}  // namespace
}  // namespace game::testing
