/*
 * Checks when coroutines on components go on, end or are stopped. Test components have Routine
 * methods that append a text to a trace after each wait, often with the frame number; a test
 * starts them with StartCoroutine, advances the world with Step or RunFrames, and compares the
 * trace with the exact expected sequence. The scheduler's Count shows whether a routine is left
 * over. Several tests run one frame of zero length first, so that what they start has its first
 * chance to go on in frame 2.
 */
#include <gtest/gtest.h>

#include <functional>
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
  // Has to be filled from the result of StartCoroutine before StopsItself passes its first wait.
  RoutineHandle self;
  bool flag = false;

  Routine TwoSteps() {
    trace.push_back("begin");
    co_await NextFrame{};
    trace.push_back("after-frame");
    co_await NextFrame{};
    trace.push_back("end");
  }
  // The first wait is needed: StartCoroutine runs the body up to it before returning, so a stop
  // placed earlier would use self before the test has stored the handle there.
  Routine StopsItself() {
    co_await NextFrame{};
    trace.push_back("before-stop");
    StopCoroutine(self);
    trace.push_back("still-running-until-wait");
    co_await NextFrame{};
    trace.push_back("never");
  }
  Routine Seconds(float s) {
    co_await WaitForSeconds{s};
    trace.push_back("seconds@" + std::to_string(Time::FrameCount()));
  }
  // The lambda reads flag through this each time it is asked, so a test can change flag while the
  // routine waits.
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
    co_await Child();
    trace.push_back("parent-end");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    trace.push_back("end-of-frame@" + std::to_string(Time::FrameCount()));
  }
  // Has no end of its own, so it leaves the scheduler only by being stopped or losing its owner.
  // It adds one tick per frame, which lets a test count the frames it lived through.
  Routine Forever() {
    for (;;) {
      co_await NextFrame{};
      trace.push_back("tick");
    }
  }
};

// The members depend on their order: object is made from world and rec from object, and C++
// initialises them as declared. Each test gets a fresh fixture, so its frame count starts from
// nothing.
struct RoutineTest : ::testing::Test {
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
  // A stop from inside does not cut the body short: the code after StopCoroutine runs up to the
  // next co_await, though the handle already counts as not running.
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
  // Showing the object again must not revive what hiding it stopped, so the trace stays at the one
  // tick from before.
  object.SetActive(true);
  world.RunFrames(3);
  EXPECT_EQ(rec.trace.size(), 1u);
  EXPECT_EQ(world.scheduler().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
  // Made before the refused start, so that the message logged by it is captured.
  LogCapture captured;
  object.SetActive(false);
  EXPECT_FALSE(rec.StartCoroutine(rec.TwoSteps()));
  // The refused routine must not run even the part before its first wait, which would have left
  // "begin" here.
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
  // The parent goes on in the same frame in which the child ends; waiting for a nested routine
  // costs no extra frame.
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsTheNestedRoutine) {
  RoutineHandle parent = rec.StartCoroutine(rec.Parent());
  // Only the parent's handle is at hand; the nested routine has to end along with it, which the
  // count of zero confirms.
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
  // Elapsed time is summed over whole frames: 0.25 s is passed in frame 3, when 0.3 s have gone
  // by, and at half speed each frame adds 0.05 s, so it takes until frame 5. Zero and negative
  // waits still take one frame.
  for (Case c :
       {Case{0.f, 1.f, 1}, Case{-1.f, 1.f, 1}, Case{0.25f, 1.f, 3}, Case{0.3f, 1.f, 3}, Case{0.25f, 0.5f, 5}}) {
    // Each case has its own world instead of the fixture's, so the frame numbers start over.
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
  // Already true at the start, yet the trace stays empty until the next frame: the condition is
  // not tested at the moment the wait begins.
  rec.flag = true;
  rec.StartCoroutine(rec.Until());
  EXPECT_TRUE(rec.trace.empty());
  world.Step(1.f / 60);
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"until@1"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
  world.Step(1.f / 60);
  rec.StartCoroutine(rec.EndOfFrame());
  world.Step(1.f / 60);
  // The routine was started after frame 1 had finished, so the first end of frame it can meet is
  // that of frame 2.
  EXPECT_EQ(rec.trace, (std::vector<std::string>{"end-of-frame@2"}));
}

// Records the frame in which each kind of wait lets its routine go on.
class Waiter : public Component {
 public:
  std::vector<std::string> trace;
  bool flag = false;
  RoutineHandle other;
  int fixedSteps = 0;
  // Stays -1 until FixedStep goes on, which tells "not resumed" apart from "resumed after zero
  // steps".
  int fixedStepsAtResume = -1;

  void FixedUpdate() override { ++fixedSteps; }
  void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::FrameCount())); }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    Note("realtime");
  }
  Routine FixedStep() {
    co_await WaitForFixedUpdate{};
    fixedStepsAtResume = fixedSteps;
    Note("fixed");
  }
  Routine While() {
    // The condition is the reverse of flag: the routine waits as long as flag is false.
    co_await WaitWhile{[this] { return !flag; }};
    Note("while");
  }
  Routine TwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
    Note("other-ends");
  }
  // The handle is read as soon as the routine starts, so other must be set before StartCoroutine
  // is called.
  Routine ForOther() {
    co_await WaitForRoutine{other};
    Note("waited");
  }
};

struct WaitTest : ::testing::Test {
  World world;
  GameObject& object = world.CreateObject("waiter");
  Waiter& w = object.AddComponent<Waiter>();
  void SetUp() override { world.Step(0.f); }  // Start, so that fixed updates are counted from here
};

TEST_F(WaitTest, RealtimeSecondsIgnoreTheTimeScale) {
  // With scale 0 no scaled time passes at all, so a wait on scaled time would not end here. Real
  // time adds 0.1 s in each of frames 2, 3 and 4, which makes 0.3 s.
  world.time().timeScale = 0.f;
  w.StartCoroutine(w.Realtime(0.3f));
  world.RunFrames(5, 0.1f);
  EXPECT_EQ(w.trace, (std::vector<std::string>{"realtime@4"}));
}

TEST_F(WaitTest, FixedUpdateWaitResumesAfterTheNextFixedStep) {
  w.StartCoroutine(w.FixedStep());
  world.Step(0.01f);  // no fixed step in this frame
  EXPECT_TRUE(w.trace.empty());
  // The two frames of 0.01 s add up to one fixed step of 0.02 s, so the step falls in frame 3.
  world.Step(0.01f);
  EXPECT_EQ(w.trace, (std::vector<std::string>{"fixed@3"}));
  EXPECT_EQ(w.fixedStepsAtResume, 1);  // right after the step's FixedUpdate
}

TEST_F(WaitTest, WaitWhileGoesOnInTheFirstFrameTheConditionIsFalse) {
  w.StartCoroutine(w.While());
  world.RunFrames(2);
  EXPECT_TRUE(w.trace.empty());
  w.flag = true;
  world.Step(1.f / 60);
  // Setup ran frame 1 and the loop above frames 2 and 3 with the condition still holding; frame 4
  // is the first to find it false.
  EXPECT_EQ(w.trace, (std::vector<std::string>{"while@4"}));
}

TEST_F(WaitTest, WaitForRoutineGoesOnWhenTheOtherRoutineEnds) {
  Waiter& starter = world.CreateObject("starter").AddComponent<Waiter>();
  w.other = starter.StartCoroutine(starter.TwoFrames());
  w.StartCoroutine(w.ForOther());
  world.RunFrames(4);
  EXPECT_EQ(starter.trace, (std::vector<std::string>{"other-ends@3"}));
  // Both entries carry frame 3: the waiting routine goes on in the very frame in which the other
  // ends.
  EXPECT_EQ(w.trace, (std::vector<std::string>{"waited@3"}));
}

TEST_F(WaitTest, WaitForRoutineGoesOnWhenTheOtherRoutineIsStopped) {
  Waiter& starter = world.CreateObject("starter").AddComponent<Waiter>();
  w.other = starter.StartCoroutine(starter.TwoFrames());
  w.StartCoroutine(w.ForOther());
  world.Step(1.f / 60);
  starter.gameObject().SetActive(false);
  world.Step(1.f / 60);
  EXPECT_TRUE(starter.trace.empty());
  // The stop comes between the steps of frames 2 and 3, and the entry says 2: the waiting routine
  // goes on when the other is stopped, without waiting for the next step.
  EXPECT_EQ(w.trace, (std::vector<std::string>{"waited@2"}));
}

// Starts a routine from its own teardown, which must not outlive it.
class StartsInTeardown : public Component {
 public:
  // Points to a counter owned by the test, so the result can still be read when the component is
  // gone.
  int* ticks = nullptr;
  void OnDestroy() override { StartCoroutine(Tick()); }
  Routine Tick() {
    for (;;) {
      co_await NextFrame{};
      ++*ticks;
    }
  }
};

TEST(RoutineTeardown, ARoutineStartedInOnDestroyEndsWithItsComponent) {
  // Both ways to lose a component are tried: being destroyed alone and being destroyed with its
  // object.
  for (bool wholeObject : {false, true}) {
    World world;
    int ticks = 0;
    GameObject& o = world.CreateObject("o");
    auto& c = o.AddComponent<StartsInTeardown>();
    c.ticks = &ticks;
    if (wholeObject) {
      world.Destroy(&o);
    } else {
      world.Destroy(&c);
    }
    world.RunFrames(3);
    EXPECT_EQ(world.scheduler().Count(), 0u) << (wholeObject ? "object" : "component");
    // StartCoroutine may run the body up to its first wait, but the increment comes after that
    // wait, so a single tick would mean the routine outlived its component.
    EXPECT_EQ(ticks, 0);
  }
}

// A nested routine that stops its parent (by hiding its object or by the parent's handle): both
// end, and the nested one still runs to its next wait with its parents' locals in reach.
class StopsFromInside : public Component {
 public:
  std::vector<std::string> trace;
  // Set from the result of StartCoroutine. Child waits a frame before it uses this, by which time
  // the test has stored it.
  RoutineHandle parent;
  bool byHandle = false;
  bool throughMiddle = false;

  Routine Parent() {
    // This local lives in Parent's coroutine frame and is passed on by reference, so the frame has
    // to last for as long as the nested routine can still run.
    const std::vector<std::string> cells{"a", "b", "c"};
    if (throughMiddle) {
      co_await Middle(cells);
    } else {
      co_await Child(cells);
    }
    trace.push_back("parent goes on");
  }
  Routine Middle(const std::vector<std::string>& cells) {
    // A copy of its own makes Child depend on Middle's frame instead of Parent's, so the cases
    // with throughMiddle check that the routine in between is kept alive too.
    const std::vector<std::string> copy = cells;
    co_await Child(copy);
    trace.push_back("middle goes on");
  }
  Routine Child(const std::vector<std::string>& cells) {
    co_await NextFrame{};
    if (byHandle) {
      StopCoroutine(parent);
    } else {
      gameObject().SetActive(false);
    }
    // Reads the caller's local after the stop. Were the parents' frames freed by the stop itself,
    // this reference would dangle.
    trace.push_back("still sees " + cells.back());
    co_await NextFrame{};
    trace.push_back("never");
  }
};

TEST(RoutineNesting, StoppedParentsOutliveTheNestedRoutineStillRunning) {
  struct Case {
    const char* name;
    bool byHandle;
    bool throughMiddle;
  };
  for (const Case& c :
       {Case{"object hidden", false, false}, Case{"parent stopped by handle", true, false},
        Case{"object hidden two levels down", false, true}, Case{"parent stopped two levels down", true, true}}) {
    World world;
    auto& r = world.CreateObject("o").AddComponent<StopsFromInside>();
    r.byHandle = c.byHandle;
    r.throughMiddle = c.throughMiddle;
    r.parent = r.StartCoroutine(r.Parent());
    world.RunFrames(3);
    // One entry is the whole trace: Child reached the line after the stop, did not pass its second
    // wait, and neither Middle nor Parent went on.
    EXPECT_EQ(r.trace, (std::vector<std::string>{"still sees c"})) << c.name;
    EXPECT_EQ(world.scheduler().Count(), 0u) << c.name;
  }
}

// Stopping a component's routines stops its own and no other's, however its routines came and
// went before: some ended, some were stopped one by one, its object was hidden and shown again.
TEST(RoutineOwners, StoppingAComponentsRoutinesStopsExactlyItsOwn) {
  World world;
  GameObject& a = world.CreateObject("a");
  Recorder& first = a.AddComponent<Recorder>();
  Recorder& second = a.AddComponent<Recorder>();
  Recorder& other = world.CreateObject("b").AddComponent<Recorder>();
  other.StartCoroutine(other.Forever());
  first.StartCoroutine(first.TwoSteps());  // ends by itself two frames on
  const RoutineHandle stoppedAlone = first.StartCoroutine(first.Forever());
  first.StartCoroutine(first.Forever());
  second.StartCoroutine(second.Forever());
  world.RunFrames(2);
  first.StopCoroutine(stoppedAlone);
  // Five were started; TwoSteps has ended and one Forever was stopped by handle, which leaves one
  // each of first, second and other.
  EXPECT_EQ(world.scheduler().Count(), 3u);

  first.StopAllCoroutines();
  EXPECT_EQ(world.scheduler().Count(), 2u) << "the other components' routines run on";
  a.SetActive(false);
  a.SetActive(true);
  // Hiding the object took the routine of second, and showing it brought nothing back; other is on
  // an object of its own and goes on.
  EXPECT_EQ(world.scheduler().Count(), 1u);
  first.StartCoroutine(first.Forever());
  second.StartCoroutine(second.Forever());
  world.Destroy(&second);
  world.Step(1.f / 60);
  // Three were running after the two new starts, and destroying second takes away just its own.
  EXPECT_EQ(world.scheduler().Count(), 2u);

  const std::size_t ticks = other.trace.size();
  world.Destroy(&a);
  world.RunFrames(2);
  EXPECT_EQ(world.scheduler().Count(), 1u);
  // Exactly one tick for each of the two frames, so the removals around it neither stopped this
  // routine nor made it skip or repeat.
  EXPECT_EQ(other.trace.size(), ticks + 2);
}

// Waits for fixed steps and for the end of the frame, looped, nested in each other and begun from
// inside the passes that end them: the passes skip frames in which nothing waits there, and must
// still let every waiting routine go on at the step or frame it always did.
class PassWaiter : public Component {
 public:
  std::vector<std::string> trace;
  bool startFromFixedUpdate = false;
  int fixedUpdates = 0;

  void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::FrameCount())); }
  void FixedUpdate() override {
    // The count goes up only when the flag is set, and the comparison with 1 makes the start
    // happen once, in the first fixed step.
    if (startFromFixedUpdate && ++fixedUpdates == 1) StartCoroutine(Fixed(1));
  }
  Routine Fixed(int times) {
    for (int i = 0; i < times; ++i) {
      co_await WaitForFixedUpdate{};
      Note("fixed");
    }
  }
  Routine EndOfFrame(int times) {
    for (int i = 0; i < times; ++i) {
      co_await WaitForEndOfFrame{};
      Note("eof");
    }
  }
  // Both waits can end in one frame, since the end of the frame comes after its fixed steps.
  Routine FixedThenEndOfFrame() {
    co_await WaitForFixedUpdate{};
    Note("fixed");
    co_await WaitForEndOfFrame{};
    Note("eof");
  }
  // Here the second wait needs another frame: by the end of a frame its fixed steps are over.
  Routine EndOfFrameThenFixed() {
    co_await WaitForEndOfFrame{};
    Note("eof");
    co_await WaitForFixedUpdate{};
    Note("fixed");
  }
  // Begins the end-of-frame wait while the frame is under way, so the wait must still be noticed
  // at the end of that same frame.
  Routine NestedEndOfFrame() {
    co_await NextFrame{};
    co_await EndOfFrame(1);
    Note("parent");
  }
};

TEST(RoutinePasses, FixedStepAndEndOfFrameWaitsGoOnWhenTheyAlwaysDid) {
  // One row of the table: what to start, how long the frames are, what to stop or add on the way,
  // and the trace that must result.
  struct Case {
    const char* name;
    float delta;  // frame time; the fixed step is 0.02 s
    // Before the first frame (frame 1 has run), with the frame to stop in (0: never).
    std::function<Routine(PassWaiter&)> start;
    int stopBeforeFrame;
    // A second routine started before this frame (0: none), with its wait.
    int secondAt;
    std::vector<std::string> expected;
  };
  // Frames of 0.01 s hold a fixed step every second time, giving 3, 5 and 7; frames of 0.04 s hold
  // two, so three waits end in frames 2, 2 and 3. In the rows with a stop before frame 4, entries
  // exist for frames 2 and 3, then nothing waits until the second routine is started before frame
  // 6, which must still be served in that frame.
  const std::vector<Case> cases{
      {"end of frame, three times in a row",
       1.f / 60,
       [](PassWaiter& p) { return p.EndOfFrame(3); },
       0,
       0,
       {"eof@2", "eof@3", "eof@4"}},
      {"a fixed step in every frame",
       0.02f,
       [](PassWaiter& p) { return p.Fixed(3); },
       0,
       0,
       {"fixed@2", "fixed@3", "fixed@4"}},
      {"a fixed step every other frame",
       0.01f,
       [](PassWaiter& p) { return p.Fixed(3); },
       0,
       0,
       {"fixed@3", "fixed@5", "fixed@7"}},
      {"two fixed steps a frame",
       0.04f,
       [](PassWaiter& p) { return p.Fixed(3); },
       0,
       0,
       {"fixed@2", "fixed@2", "fixed@3"}},
      {"end of frame after a fixed step",
       0.02f,
       [](PassWaiter& p) { return p.FixedThenEndOfFrame(); },
       0,
       0,
       {"fixed@2", "eof@2"}},
      {"a fixed step after the end of frame",
       0.02f,
       [](PassWaiter& p) { return p.EndOfFrameThenFixed(); },
       0,
       0,
       {"eof@2", "fixed@3"}},
      {"end of frame nested in a routine",
       1.f / 60,
       [](PassWaiter& p) { return p.NestedEndOfFrame(); },
       0,
       0,
       {"eof@2", "parent@2"}},
      {"stopped while waiting, another waits later",
       1.f / 60,
       [](PassWaiter& p) { return p.EndOfFrame(5); },
       4,
       6,
       {"eof@2", "eof@3", "second@6"}},
      {"a fixed wait stopped, another waits later",
       0.02f,
       [](PassWaiter& p) { return p.Fixed(5); },
       4,
       6,
       {"fixed@2", "fixed@3", "second@6"}},
  };
  for (const Case& c : cases) {
    World world;
    GameObject& o = world.CreateObject("o");
    PassWaiter& p = o.AddComponent<PassWaiter>();
    PassWaiter& second = world.CreateObject("second").AddComponent<PassWaiter>();
    // Runs frame 1 with no time passing, so the loop can count from 2 and its variable equals the
    // frame about to run.
    world.Step(0.f);
    const RoutineHandle first = p.StartCoroutine(c.start(p));
    for (int frame = 2; frame <= 7; ++frame) {
      if (frame == c.stopBeforeFrame) p.StopCoroutine(first);
      if (frame == c.secondAt) {
        // The frame time picks the kind of wait, so the second routine waits for the same thing as
        // the stopped one. Comparing floats exactly works because the table uses the same literal;
        // a new row with a second routine has to keep to this.
        second.StartCoroutine(c.delta == 0.02f ? second.Fixed(1) : second.EndOfFrame(1));
      }
      world.Step(c.delta);
    }
    // The second component's entries are put after the first one's, not merged by time, and
    // renamed: "eof@6" becomes "second@6", whichever kind of wait it was.
    std::vector<std::string> trace = p.trace;
    for (const std::string& s : second.trace) trace.push_back("second@" + s.substr(s.find('@') + 1));
    EXPECT_EQ(trace, c.expected) << c.name;
  }
}

TEST(RoutinePasses, AFixedWaitBegunInsideAFixedStepGoesOnAfterTheNextStep) {
  World world;
  PassWaiter& p = world.CreateObject("o").AddComponent<PassWaiter>();
  p.startFromFixedUpdate = true;
  world.Step(0.f);
  world.RunFrames(3, 0.02f);
  // The first fixed step, in frame 2, starts the routine from FixedUpdate. That step must not end
  // the wait begun inside it, so the routine goes on with the step of frame 3.
  EXPECT_EQ(p.trace, (std::vector<std::string>{"fixed@3"}));
}

TEST_F(RoutineTest, InvokeRunsOnceAfterTheDelayAndCancelDropsIt) {
  int calls = 0;
  rec.Invoke(0.5f, [&] { ++calls; });
  // 0.4 s have passed here, short of the 0.5 s delay; two more frames bring 0.6 s. Keeping clear
  // of exactly 0.5 s avoids depending on how the frame times round.
  world.RunFrames(4, 0.1f);
  EXPECT_EQ(calls, 0);
  world.RunFrames(2, 0.1f);
  EXPECT_EQ(calls, 1);
  rec.Invoke(0.1f, [&] { ++calls; });
  rec.CancelInvoke();
  // Runs for 0.3 s, well past the 0.1 s delay, so a call that had not been dropped would have
  // shown.
  world.RunFrames(3, 0.1f);
  EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

// Routines that wait for seconds, frames or the end of a frame, each logging "name@frame" to one
// shared trace as it goes on.
class Sleeper : public Component {
 public:
  // Owned by the test and shared by all routines of a case, so it records the order in which they
  // go on within a frame. Must be set before any routine passes its first wait.
  std::vector<std::string>* trace = nullptr;
  // The name and the waits are taken by value, so they live in the coroutine frame. The callers
  // pass temporaries, which references would outlast after the first wait.
  Routine Sleep(std::string name, std::vector<float> waits, bool thenEndOfFrame = false) {
    for (float s : waits) {
      co_await WaitForSeconds{s};
      trace->push_back(name + "@" + std::to_string(Time::FrameCount()));
    }
    if (!thenEndOfFrame) co_return;
    co_await WaitForEndOfFrame{};
    trace->push_back(name + "-eof@" + std::to_string(Time::FrameCount()));
  }
  Routine Tick(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
      co_await NextFrame{};
      trace->push_back(name + "@" + std::to_string(Time::FrameCount()));
    }
  }
};

}  // namespace

TEST(RoutinePasses, WaitsForSecondsGoOnInStartOrderAmongOtherWaits) {
  struct Case {
    const char* name;
    // Called before each frame from 2 to 6 (frame 1 has run, 0.1 s a frame from then on).
    std::function<void(int frame, Sleeper&, std::vector<RoutineHandle>&)> act;
    std::vector<std::string> expected;
  };
  // In the first case C wakes in frame 2, and its next 0.25 s end in frame 5, as do A's 0.35 s.
  // That frame must read A, B, C, the order of starting, although C fell asleep again later than
  // A; the end-of-frame entry follows them all.
  const std::vector<Case> cases{
      {"a long sleeper before a ticker and a short one, then the end of the frame",
       [](int f, Sleeper& s, std::vector<RoutineHandle>& r) {
         if (f != 2) return;
         r.push_back(s.StartCoroutine(s.Sleep("A", {0.35f, 0.1f})));
         r.push_back(s.StartCoroutine(s.Tick("B", 5)));
         r.push_back(s.StartCoroutine(s.Sleep("C", {0.1f, 0.25f}, true)));
       },
       {"B@2", "C@2", "B@3", "B@4", "A@5", "B@5", "C@5", "C-eof@5", "A@6", "B@6"}},
      {"stopped asleep, and a later sleeper takes its place",
       [](int f, Sleeper& s, std::vector<RoutineHandle>& r) {
         if (f == 2) {
           r.push_back(s.StartCoroutine(s.Sleep("A", {0.3f})));
           r.push_back(s.StartCoroutine(s.Tick("B", 5)));
         }
         if (f == 3) {
           // r[0] is A, stored before frame 2. Its 0.3 s would have ended in frame 4, so any entry
           // of A means the stop failed. D starts after B and must stay behind it.
           s.StopCoroutine(r[0]);
           r.push_back(s.StartCoroutine(s.Sleep("D", {0.1f, 0.1f})));
         }
       },
       {"B@2", "B@3", "D@3", "B@4", "D@4", "B@5", "B@6"}},
      {"a sleeper started by a routine as it goes on",
       [](int f, Sleeper& s, std::vector<RoutineHandle>& r) {
         if (f == 2) r.push_back(s.StartCoroutine(s.Tick("B", 5)));
         // A wait of zero still ends in the coming frame, 3, and the next 0.2 s end in frame 5.
         if (f == 3) r.push_back(s.StartCoroutine(s.Sleep("E", {0.f, 0.2f}, true)));
       },
       {"B@2", "B@3", "E@3", "B@4", "B@5", "E@5", "E-eof@5", "B@6"}},
  };
  for (const Case& c : cases) {
    World world;
    Sleeper& s = world.CreateObject("sleeper").AddComponent<Sleeper>();
    std::vector<std::string> trace;
    s.trace = &trace;
    std::vector<RoutineHandle> routines;
    world.Step(0.f);
    for (int frame = 2; frame <= 6; ++frame) {
      // Called before the step, so a routine started for a frame can already go on in that frame.
      c.act(frame, s, routines);
      world.Step(0.1f);
    }
    EXPECT_EQ(trace, c.expected) << c.name;
  }
}
