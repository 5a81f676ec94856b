// A skip of the end-of-stage bonus leaves the loop waiting: the clear result is open already.

#include <gtest/gtest.h>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

TEST(EndBonusSkip, AfterTheSkipTheLoopWaitsAndTheBonusIsNotStartedAgain) {
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 7));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.stageRules->VictoryLogicShow = true;  // the ceremony has started
  w.logic->ChangeLogicStates_WaitUserInput();
  w.StepFrames(2);
  w.TakeTrace();
  w.stageRules->SkipClearBomb();
  w.StepFrames(1);
  EXPECT_EQ(w.TakeTrace(), (std::vector<std::string>{"WAITUSERINPUT"}));
  const LogicState* waiting = w.logic->Machine().GetCurrentState();
  w.StepFrames(120);
  EXPECT_TRUE(w.TakeTrace().empty()) << "no state entered after the skip";
  EXPECT_EQ(w.logic->Machine().GetCurrentState(), waiting);
  EXPECT_FALSE(w.registry->IsSwapAble);
}

}  // namespace
}  // namespace game::testing
