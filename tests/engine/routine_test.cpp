/*
 * Steps a world by hand and checks in which frame, and in what order, its coroutines go on. The
 * routines of Recorder add words to trace as they run, some with the frame number, and the tests
 * compare that list. StartCoroutine runs a routine to its first wait before it returns; after
 * that, stepping the world moves it along. The fixture gives each test a new world holding one
 * object with one Recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Records what its routines did, frame by frame.
class Recorder : public Component {
 public:
  std::vector<std::string> trace;
  // StopsItself reads this after its first wait, so a test has to set it before stepping the
  // world.
  RoutineHandle self;
  bool flag = false;

  Routine TwoSteps() {
    trace.push_back("begin");
    co_await NextFrame{};
    trace.push_back("after-frame");
    co_await NextFrame{};
    trace.push_back("end");
  }
  Routine StopsItself() {
    co_await NextFrame{};
    trace.push_back("before-stop");
    // The stop does not cut the body short here: the next line still runs, and the routine ends at
    // the co_await after it.
    StopCoroutine(self);
    trace.push_back("still-running-until-wait");
    co_await NextFrame{};
    trace.push_back("never");
  }
  Routine Seconds(float s) {
    co_await WaitForSeconds{s};
    trace.push_back("seconds@" + std::to_string(Time::FrameCount()));
  }
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    trace.push_back("until@" + std::to_string(Time::FrameCount()));
  }
  Routine Child() {
    trace.push_back("child-begin");
    co_await NextFrame{};
    trace.push_back("child-end");
  }
  Routine Parent() {
    trace.push_back("parent-begin");
    // Child runs to its own first wait at once, and the parent goes on in the same frame in which
    // the child ends.
    co_await Child();
    trace.push_back("parent-end");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    trace.push_back("end-of-frame@" + std::to_string(Time::FrameCount()));
  }
  Routine Forever() {
    // The loop has no end of its own, so a scheduler count of zero shows that the routine was
    // stopped.
    for (;;) {
      co_await NextFrame{};
      trace.push_back("tick");
    }
  }
};

struct RoutineTest : ::testing::Test {
  // The order of these members matters: they are initialised from top to bottom, object out of
  // world and rec out of object.
  World world;
  GameObject& object = world.CreateObject("recorder");
  Recorder& rec = object.AddComponent<Recorder>();
};

TEST_F(RoutineTest, StartedRoutineRunsToItsFirstWaitAtOnce) {
  rec.StartCoroutine(rec.TwoSteps());
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"begin"}));
  world.Step(1.f / 60);
  EXPECT_EQ(rec.trace.back(), "after-frame");
  world.Step(1.f / 60);
  EXPECT_EQ(rec.trace.back(), "end");
}

TEST_F(RoutineTest, StoppedFromInsideEndsAtItsNextWait) {
  rec.self = rec.StartCoroutine(rec.StopsItself());
  world.Step(1.f / 60);
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"before-stop", "still-running-until-wait"}));
  EXPECT_FALSE(world.scheduler().IsRunning(rec.self));
  world.RunFrames(3);
  EXPECT_EQ(rec.trace.size(), 2u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
  rec.StartCoroutine(rec.Forever());
  world.Step(1.f / 60);
  ASSERT_EQ(rec.trace.size(), 1u);
  object.SetActive(false);
  // Switching the object on again must not revive the routine: trace stays at its single tick.
  object.SetActive(true);
  world.RunFrames(3);
  EXPECT_EQ(rec.trace.size(), 1u);
  EXPECT_EQ(world.scheduler().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  LogCapture captured;
  object.SetActive(false);
  // The handle is false, and not even "begin" is recorded, so the body never ran to its first
  // wait.
  EXPECT_FALSE(rec.StartCoroutine(rec.TwoSteps()));
  EXPECT_TRUE(rec.trace.empty());
  EXPECT_TRUE(captured.Contains("inactive"));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  rec.StartCoroutine(rec.Forever());
  world.Destroy(&object);
  world.Step(1.f / 60);  // the destroyed object's routines still ran this frame
  world.RunFrames(3);
  EXPECT_EQ(world.scheduler().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  rec.StartCoroutine(rec.Parent());
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"parent-begin", "child-begin"}));
  world.Step(1.f / 60);
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsTheNestedRoutine) {
  RoutineHandle parent = rec.StartCoroutine(rec.Parent());
  // The child is in the middle of its wait here. Only the parent's handle is passed, yet
  // "child-end" must not appear.
  rec.StopCoroutine(parent);
  world.RunFrames(2);
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"parent-begin", "child-begin"}));
  EXPECT_EQ(world.scheduler().Count(), 0u);
}

TEST_F(RoutineTest, WaitForSecondsUsesScaledTimeAndZeroMeansNextFrame) {
  struct Case {
    float seconds;
    float timeScale;
    std::uint64_t frame;  // the frame in which the routine resumes (frames of 0.1 s)
  };
  // In frames of 0.1 s, a wait of 0.25 s is over in frame 3; at half speed a frame adds 0.05 s and
  // it takes five. Rounding in the summed time must not push 0.3 s to frame 4. Zero and negative
  // waits last one frame.
  for (Case c : {Case{0.f, 1.f, 1}, Case{-1.f, 1.f, 1}, Case{0.25f, 1.f, 3}, Case{0.3f, 1.f, 3},
                 Case{0.25f, 0.5f, 5}}) {
    // A world of its own starts each case at frame 0, so the expected numbers do not depend on
    // earlier cases.
    World w;
    GameObject& o = w.CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>();
    w.time().timeScale = c.timeScale;
    r.StartCoroutine(r.Seconds(c.seconds));
    w.RunFrames(10, 0.1f);
    ASSERT_EQ(r.trace.size(), 1u) << c.seconds;
    EXPECT_EQ(r.trace[0], "seconds@" + std::to_string(c.frame)) << c.seconds << " x" << c.timeScale;
  }
}

TEST_F(RoutineTest, WaitUntilIsCheckedFromTheNextFrame) {
  rec.flag = true;
  rec.StartCoroutine(rec.Until());
  EXPECT_TRUE(rec.trace.empty());
  world.Step(1.f / 60);
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"until@1"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
  // The routine starts after frame 1 and has to resume within the very next step, hence
  // end-of-frame@2.
  world.Step(1.f / 60);
  rec.StartCoroutine(rec.EndOfFrame());
  world.Step(1.f / 60);
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"end-of-frame@2"}));
}

TEST_F(RoutineTest, InvokeRunsOnceAfterTheDelayAndCancelDropsIt) {
  int calls = 0;
  rec.Invoke(0.5f, [&] { ++calls; });
  // Four frames make 0.4 s, short of the delay, and two more make 0.6 s. The test thus does not
  // hang on whether five sums of 0.1 reach exactly 0.5.
  world.RunFrames(4, 0.1f);
  EXPECT_EQ(calls, 0);
  world.RunFrames(2, 0.1f);
  EXPECT_EQ(calls, 1);
  rec.Invoke(0.1f, [&] { ++calls; });
  rec.CancelInvoke();
  world.RunFrames(3, 0.1f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
