/*
 * Checks that a CounterHold takes back its own raise of a PlayCounter once at most, by Release or
 * at the end of its scope, and that a reset voids earlier holds.
 */
#include "foundation/counter_hold.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CounterHold, LowersItsRaiseExactlyOnce) {
  PlayCounter count("Test");
  {
    CounterHold hold = CounterHold::Raise(count);
    CounterHold other = CounterHold::Raise(count);
    EXPECT_EQ(count, 2);
    hold.Release();
    hold.Release();
    EXPECT_EQ(count, 1);
    CounterHold moved = std::move(other);
    EXPECT_FALSE(other.IsHeld());
    EXPECT_EQ(count, 1) << "a move hands the raise on";
  }
  EXPECT_EQ(count, 0) << "a hold that goes lowers what it still held";
}

TEST(CounterHold, AHoldFromBeforeAResetLowersNothing) {
  PlayCounter count("Test");
  CounterHold old = CounterHold::Raise(count);
  count.Reset();  // a new play starts
  CounterHold fresh = CounterHold::Raise(count);
  old.Release();
  // Had the old hold still lowered the count, fresh's raise would be lost.
  EXPECT_EQ(count, 1);
  fresh.Release();
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace game
