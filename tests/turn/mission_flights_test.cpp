// Collected mission items fly to their goal icons: the HUD's count of a mission goes down as each
// lands, and the stage's clear and fail wait until none is in the air.

#include <gtest/gtest.h>

#include <vector>

#include "turn/auto_play.h"
#include "turn/turn_world.h"

namespace game::testing {
namespace {

TEST(MissionFlights, TheShownCountStaysAboveTheMissionUntilEachItemLands) {
  TurnWorld w(PlainStage(FourRedsAtTheBottom(), 5, {RedMission(10)}));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_TRUE(w.Tap(4, 8));
  ASSERT_GE(w.StepUntil([&] { return w.play().CollectAnimCount == 4; }), 0) << "four reds in flight";
  EXPECT_EQ(w.stageRules->preMissions[0]->count, 6) << "the mission counts them at once";
  EXPECT_EQ(w.stageRules->uiMissionCounts[0], 10) << "the HUD when they land";
  std::vector<int> shown;
  for (int f = 0; f < 300 && w.play().CollectAnimCount != 0; ++f) {
    w.StepFrames(1);
    if (shown.empty() || shown.back() != w.stageRules->uiMissionCounts[0])
      shown.push_back(w.stageRules->uiMissionCounts[0]);
    EXPECT_EQ(w.stageRules->uiMissionCounts[0] - w.stageRules->preMissions[0]->count, w.play().CollectAnimCount);
  }
  EXPECT_EQ(w.play().CollectAnimCount, 0);
  EXPECT_EQ(w.stageRules->uiMissionCounts[0], 6);
  EXPECT_EQ(shown.back(), 6);
}

TEST(MissionFlights, TheClearWaitsForTheLastItemToLand) {
  TurnWorld w(PlainStage(FourRedsAtTheBottom(), 5, {RedMission(4)}));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_TRUE(w.Tap(4, 8));
  ASSERT_GE(w.StepUntil([&] { return w.stageRules->IsStageClear(); }), 0);
  ASSERT_GT(w.play().CollectAnimCount, 0);
  w.TakeTrace();
  int landed = -1;
  const int victory = w.StepUntil([&] {
    if (landed < 0 && w.play().CollectAnimCount == 0) landed = 0;
    if (landed >= 0) ++landed;
    return w.StateName() == "VICTORY_BOMB";
  });
  ASSERT_GE(victory, 0);
  ASSERT_GE(landed, 1) << "the last item landed before the victory";
  EXPECT_LE(landed, 2) << "and the victory follows at once";
}

TEST(MissionFlights, OutOfMovesTheFailureWaitsForTheItemsInFlight) {
  TurnWorld w(PlainStage(FourRedsAtTheBottom(), 1, {RedMission(10)}));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  ASSERT_TRUE(w.Tap(4, 8));
  // The continue offer that opens out of moves declines itself, as for the automatic player, so
  // the failure result follows.
  AutoPlay::Of(w.world).tapsByItself = true;
  ASSERT_GE(w.StepUntil([&] { return w.play().CollectAnimCount > 0; }), 0);
  bool failedInFlight = false;
  const int failed = w.StepUntil([&] {
    failedInFlight = failedInFlight || (w.stageRules->MissionFailShow && w.play().CollectAnimCount != 0);
    return w.stageRules->MissionFailShow;
  });
  ASSERT_GE(failed, 0);
  EXPECT_FALSE(failedInFlight);
  EXPECT_EQ(w.stageRules->uiMissionCounts[0], 6) << "every item landed first";
}

}  // namespace
}  // namespace game::testing
