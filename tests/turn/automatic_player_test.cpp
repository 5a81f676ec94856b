// The automatic test player of the editor's test series plays the hint block once each time
// the loop waits for a tap, until the stage is over.

#include <gtest/gtest.h>

#include <algorithm>

#include "turn/turn_world.h"

namespace game::testing {
namespace {

int CountedMoves(const std::vector<std::string>& trace) {
  return static_cast<int>(
      std::count_if(trace.begin(), trace.end(), [](const std::string& s) { return s == "(merge)" || s == "COMBINE"; }));
}

TEST(AutomaticPlayer, PlaysOneMoveOnTheHintBlockPerWaitUntilTheMovesAreSpent) {
  EditorAutoModeControll::_isAutoMode = true;
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 3));
  ASSERT_GE(w.StepUntil([&] { return w.stageRules->PreMoveCount == 0 && w.IsWaiting(); }, 3000), 0);
  w.StepFrames(120);
  const std::vector<std::string> trace = w.TakeTrace();
  EXPECT_EQ(CountedMoves(trace), 3);
  EXPECT_EQ(w.stageRules->PreMoveCount, 0);
  EXPECT_EQ(w.StateName(), "WAITUSERINPUT") << "out of moves the loop stays waiting";
}

TEST(AutomaticPlayer, TheFullSeriesRecordsEachFailureAndClearOfItsStage) {
  EditorAutoModeControll::_isAutoMode = true;
  EditorAutoModeControll::_isAutoFull = true;
  TurnWorld w(PlainStage(WithCells(NoGroupPattern(), 'R', {{4, 6}, {4, 7}, {4, 8}}), 1));
  ASSERT_GE(w.StepUntil([&] { return w.stageRules->PreMoveCount == 0 && w.IsWaiting(); }, 3000), 0);
  auto& records = EditorAutoModeControll::_isChallengeInfo;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(EditorAutoModeControll::_isStartStage, 1);
  EXPECT_EQ(records[0]._isStage, 1);
  EXPECT_EQ(records[0]._isChallenge_Count, 1);
  EXPECT_EQ(records[0]._isClearCount, 0);
  EXPECT_TRUE(records[0].RemainMoveCount.empty());

  // A clear whose mission items are still flying is recorded when the last one lands.
  w.stageRules->PreMoveCount = 4;
  w.stageRules->preMissions[0]->count = 0;
  w.play().CollectAnimCount.Raise();
  w.logic->ChangeLogicStates_WaitUserInput();
  w.StepFrames(5);
  EXPECT_EQ(records[0]._isChallenge_Count, 1);
  w.play().CollectAnimCount.Lower();
  w.StepFrames(1);
  EXPECT_EQ(w.StateName(), "VICTORY_BOMB");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]._isChallenge_Count, 2);
  EXPECT_EQ(records[0]._isClearCount, 1);
  EXPECT_EQ(records[0].RemainMoveCount, (std::vector<int>{4}));
}

}  // namespace
}  // namespace game::testing
