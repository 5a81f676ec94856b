/*
 * Runs the obstacle phase on small boards and checks the order in which obstacles act, how long
 * the phase stays open and how it counts moves. The first two tests place obstacles on an
 * ObstacleWorld and start the phase directly, reading its clips or stepping until
 * IsEndObstacleActive turns true. The last one plays a real move through a TurnWorld, because only
 * there is the phase entered repeatedly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/block_manager.h"
#include "blocks/obstacles/obstacle_world.h"
#include "foundation/play_state.h"
#include "turn/turn_world.h"

namespace game {
namespace {

using testing::ObstacleWorld;

// The obstacles are placed in another order than the clips are expected in, so the sequence comes
// from the phase and not from the placing.
TEST(ObstaclePhase, HandlesLavaTimeBombsChameleonsAndTurnBoxesInThatOrder) {
  ObstacleWorld o;
  o.Place(EID::CHAMELEON, 1, 1, EColor::RED);
  o.Place(EID::TIMEBOMB_LAVA, 7, 7, EColor::RED, 1, 1);
  o.Place(EID::TURN_BOX, 1, 6, EColor::RED);
  o.Place(EID::LAVA, 4, 4);
  ASSERT_TRUE(o.RunPhase());
  EXPECT_EQ(o.TakeClips(), (std::vector<std::string>{"TurnSwitch", "LavaCreate", "TimeBomb", "ChangeChameleon"}));
}

TEST(ObstaclePhase, AClimbingRelicTradesPlacesWithTheBlockAboveAndThePhaseWaitsForIt) {
  ObstacleWorld o;
  GameBlock* upper = o.Place(EID::CLIMBRELIC, 3, 5);
  GameBlock* lower = o.Place(EID::CLIMBRELIC, 3, 6);
  GameBlock* covered = o.Place(EID::CLIMBRELIC, 6, 5);
  o.Place(EID::ICE, 6, 4, EColor::NONE, 1);  // a cover that lets nothing through
  const engine::Handle<GameBlock> above(o.Plain(3, 4));
  o.w.registry->ActiveObstacle();
  // One climb counts two, one for each block that changes places.
  EXPECT_EQ(o.w.registry->SwapCount(), 2);
  o.w.world.Step(1.f / 60.f);
  EXPECT_FALSE(o.w.registry->IsEndObstacleActive) << "the swap is still under way";
  for (int f = 0; f < 120 && !o.w.registry->IsEndObstacleActive; ++f) o.w.world.Step(1.f / 60.f);
  ASSERT_TRUE(o.w.registry->IsEndObstacleActive);
  EXPECT_EQ(o.w.registry->SwapCount(), 0);
  EXPECT_EQ(upper->Tile(), &o.w.Cell(3, 4));
  EXPECT_EQ(above->Tile(), &o.w.Cell(3, 5));
  EXPECT_EQ(lower->Tile(), &o.w.Cell(3, 6)) << "the relic above held it back";
  EXPECT_EQ(covered->Tile(), &o.w.Cell(6, 5));
}

TEST(ObstaclePhase, TheRelicCoolDownsCountMovesNotEntriesOfThePhase) {
  using testing::TurnWorld;
  TurnWorld w(testing::PlainStage(testing::WithCells(testing::NoGroupPattern(), 'R', {{4, 4}, {4, 5}}), 10));
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.registry->RelicCoolTime1 = 5;
  w.registry->RelicCoolTime2 = 5;
  ASSERT_TRUE(w.Tap(4, 4));
  ASSERT_GE(w.StepUntil([&] { return w.IsWaiting() && w.stageRules->PreMoveCount == 9; }), 0);
  const std::vector<std::string> trace = w.TakeTrace();
  EXPECT_GE(std::count(trace.begin(), trace.end(), "OBSTACLE"), 2) << "the state is entered more than once a move";
  // Down from 5 by one for the single move, although the phase ran at least twice.
  EXPECT_EQ(w.registry->RelicCoolTime1, 4);
  EXPECT_EQ(w.registry->RelicCoolTime2, 4);
}

}  // namespace
}  // namespace game
