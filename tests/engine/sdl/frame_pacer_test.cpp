/*
 * Hands FramePacer made-up clock times in seconds and checks the wait it returns, so no real time
 * has to pass.
 */
#include "engine/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::sdl {
namespace {

TEST(FramePacer, FollowsTheTargetFrameRate) {
  struct Case {
    int target;
    int fps;
  };
  // Targets of zero and below run at 60.
  for (const Case& c : std::vector<Case>{{60, 60}, {30, 30}, {120, 120}, {0, 60}, {-1, 60}}) {
    EXPECT_EQ(FramePacer::FramesPerSecond(c.target), c.fps) << c.target;
    FramePacer pacer;
    const double period = 1.0 / c.fps;
    EXPECT_DOUBLE_EQ(pacer.SecondsToWait(10.0, c.target), 0.0) << "the first frame starts at once";
    // A frame that took a quarter of its time waits out the rest.
    EXPECT_NEAR(pacer.SecondsToWait(10.0 + period / 4, c.target), period * 3 / 4, 1e-9) << c.target;
  }
}

TEST(FramePacer, ALateFrameIsNotMadeUpForByQuickOnes) {
  FramePacer pacer;
  const double period = 1.0 / 30;
  pacer.SecondsToWait(0.0, 30);
  EXPECT_DOUBLE_EQ(pacer.SecondsToWait(0.5, 30), 0.0) << "late: starts at once";
  // The late start at 0.5 is the new base. Counted from 0.0, this frame would have been due at
  // 0.067 and would start at once.
  EXPECT_NEAR(pacer.SecondsToWait(0.5, 30), period, 1e-9) << "then a whole period, not a catch-up burst";
}

TEST(FramePacer, ARateChangeTakesEffectAtTheNextFrame) {
  FramePacer pacer;
  pacer.SecondsToWait(0.0, 10);
  EXPECT_NEAR(pacer.SecondsToWait(0.0, 60), 1.0 / 60, 1e-9) << "a faster rate does not wait on the slow one";
  // The last frame was due at 1/60, so at 10 frames a second the next comes 0.1 s after that.
  EXPECT_NEAR(pacer.SecondsToWait(1.0 / 60, 10), 0.1, 1e-9) << "a slower rate waits its longer period";
}

}  // namespace
}  // namespace engine::sdl
