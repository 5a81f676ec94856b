/*
 * Checks the counters, flags and hook that play keeps per world, reached through PlayState::Of.
 * One helper lists the counters, so the same raise, lower and reset steps run on each of them. A
 * counter added to PlayState must be added to that helper too, or these tests pass it by.
 */
#include "foundation/play_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace game {
namespace {

std::vector<PlayCounter*> Counters(PlayState& play) {
  return {&play.AnimCount,     &play.RainbowCount, &play.CollectAnimCount,
          &play.FireworkCount, &play.LavaCount,    &play.BandageCount};
}

TEST(PlayState, EachCounterRaisesAndLowersByTheAmountGiven) {
  engine::World world;
  for (PlayCounter* counter : Counters(PlayState::Of(world))) {
    counter->Raise();
    counter->Raise(3);
    counter->Lower();
    EXPECT_EQ(*counter, 3) << counter->Name();
    counter->Lower(3);
    EXPECT_EQ(*counter, 0) << counter->Name();
  }
}

TEST(PlayState, ACounterNeverGoesBelowZeroAndADebugBuildNamesIt) {
  engine::World world;
  for (PlayCounter* counter : Counters(PlayState::Of(world))) {
    // A debug build runs the Lower in a child process that dies, so here the count stays 1; a
    // release build runs it in place. Hence the loose check for zero or more, and the Reset that
    // brings both builds to 0 before the next Lower.
    counter->Raise();
    EXPECT_DEBUG_DEATH(counter->Lower(2), counter->Name());
    EXPECT_GE(*counter, 0) << counter->Name();
    counter->Reset();
    EXPECT_DEBUG_DEATH(counter->Lower(), counter->Name());
    EXPECT_EQ(*counter, 0) << counter->Name();
  }
}

TEST(PlayState, InitPutsEveryCounterFlagAndHookBackButKeepsTheChosenStage) {
  engine::World world;
  PlayState& play = PlayState::Of(world);
  for (PlayCounter* counter : Counters(play)) counter->Raise(2);
  play.ObstacleActive = false;
  play.CameraIsMoving = true;
  // Any callable will do: the hook only has to be set for Init to be seen clearing it.
  play.ChangeLogicStateToPop = [] {};
  play.StageNumber = 12;
  play.Init();
  for (PlayCounter* counter : Counters(play)) EXPECT_EQ(*counter, 0) << counter->Name();
  EXPECT_TRUE(play.ObstacleActive);
  EXPECT_FALSE(play.CameraIsMoving);
  EXPECT_FALSE(play.ChangeLogicStateToPop);
  EXPECT_EQ(play.StageNumber, 12) << "a replay plays the same stage";
}

TEST(PlayState, EveryWorldHasItsOwn) {
  engine::World first;
  PlayState::Of(first).AnimCount.Raise();
  engine::World second;
  EXPECT_EQ(PlayState::Of(second).AnimCount, 0);
  EXPECT_EQ(&PlayState::Current(), &PlayState::Of(second)) << "the newest world is the current one";
  EXPECT_EQ(PlayState::Of(first).AnimCount, 1);
}

}  // namespace
}  // namespace game
