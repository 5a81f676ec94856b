/*
 * Drives single tweens through a real World and checks the values they write, the order of their
 * callbacks and the moment their handles become empty. Tests make a tween, step a fixed number of
 * frames, then compare; most use linear easing so that expected values follow from elapsed time
 * over duration. Later groups kill tweens by handle or by target, also from inside their own
 * callbacks, and remove targets under them. The last group records the same tween on two stepping
 * routes and requires identical traces, so a change to one route has to be matched in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/tintable.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// A component with a colour; Tintable is its second base, so it sits at another address.
class TintProbe : public Component, public Tintable {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Color color = Color::White();
};

// Members are initialised in order, and the references point into the world, so it has to come
// first. The value, vector and tint are plain places for tweens to write to.
struct TweenTest : ::testing::Test {
  World world;
  TweenSystem& tweens = world.GetSystem<TweenSystem>();
  GameObject& object = world.CreateObject("mover");
  Transform& transform = object.transform();
  TintProbe& tint = object.AddComponent<TintProbe>();
  float value = 0.f;
  Vector3 vector{};
  std::vector<std::string> calls;

  std::function<void()> Note(std::string what) {
    // Copies the text into the callback, which may run many frames after this call has returned.
    return [this, what] { calls.push_back(what); };
  }
  // The getter and setter reach the fixture through this, so the tween reads the value at its real
  // start and not the one held when it was made.
  TweenHandle ValueTo(float to, float duration, TweenParams params = {.ease = Ease::Linear}) {
    return tweens.Value(
        object, [this] { return value; }, [this](float v) { value = v; }, to, duration, std::move(params));
  }
  void Frames(int n, float dt = 0.1f) { world.RunFrames(n, dt); }
};

TEST_F(TweenTest, LinearMoveIsOnScheduleAndEndsInTheFrameItsDurationElapses) {
  TweenHandle move = tweens.Move(transform, {10.f, 0.f}, 0.5f, {.ease = Ease::Linear, .onComplete = Note("done")});
  // The checks at the top run before the step, so they also prove that nothing completed early:
  // after four frames x is 8 and the handle is still live. The fifth frame must both write 10 and
  // end the tween.
  for (float x : {2.f, 4.f, 6.f, 8.f, 10.f}) {
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(move);
    Frames(1);
    EXPECT_NEAR(transform.Position().x, x, 1e-4f);
  }
  EXPECT_EQ(calls, std::vector<std::string>{"done"});
  EXPECT_FALSE(move);
}

// Starts a tween and a wait of the same length in its Start.
class StartsBoth : public Component {
 public:
  // Both are started in the same call, so they share a first frame; any difference in how a tween
  // and a coroutine count that frame shows up as different end frames.
  void Start() override {
    world().GetSystem<TweenSystem>().Value(
        *this, [this] { return value; }, [this](float v) { value = v; }, 1.f, 0.5f,
        {.onComplete = [this] { tweenEndedFrame = world().time().frameCount; }});
    StartCoroutine(Wait());
  }
  Routine Wait() {
    co_await WaitForSeconds{0.5f};
    waitEndedFrame = world().time().frameCount;
  }
  float value = 0.f;
  // Zero means not ended yet.
  std::uint64_t tweenEndedFrame = 0;
  std::uint64_t waitEndedFrame = 0;
};

TEST_F(TweenTest, ATweenMadeInAFrameEndsWithAWaitOfTheSameLengthStartedBesideIt) {
  auto& both = object.AddComponent<StartsBoth>();
  // Half a second is about 30 frames of 1/60 s; 40 leave room for rounding in the summed time.
  world.RunFrames(40, 1.f / 60.f);
  // Without this check, two zeros would compare equal and pass although neither had ended.
  ASSERT_NE(both.waitEndedFrame, 0u);
  EXPECT_EQ(both.tweenEndedFrame, both.waitEndedFrame);
}

// One case pairs a way to start a tween with a way to read back a single number, so one test body
// can serve moves, scales, colours and plain values.
struct KindCase {
  const char* name;
  std::function<TweenHandle(TweenTest&)> start;
  std::function<float(TweenTest&)> read;
  float halfway;
  float end;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenKinds : public TweenTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TweenKinds, PassHalfwayAndEndOnTheGoal) {
  const KindCase& c = GetParam();
  GameObject& parent = world.CreateObject("parent");
  parent.transform().SetPosition({10.f, 0.f});
  // Passing false keeps the local position at 0 under a parent at x = 10. A world move to 14
  // therefore runs locally from 0 to 4 and passes 2 halfway, which shows that the goal is
  // converted into the parent's space.
  transform.SetParent(&parent.transform(), false);
  TweenHandle tween = c.start(*this);
  Frames(5);
  EXPECT_NEAR(c.read(*this), c.halfway, 1e-4f) << c.name;
  Frames(5);
  EXPECT_NEAR(c.read(*this), c.end, 1e-4f) << c.name;
  EXPECT_FALSE(tween) << c.name;
}

const TweenParams kLinear{.ease = Ease::Linear};

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenKinds,
    ::testing::Values(KindCase{"move in the world",
                               [](TweenTest& f) {
                                 return f.tweens.Move(f.transform, {14.f, 0.f}, 1.f, kLinear);
                               },
                               [](TweenTest& f) { return f.transform.LocalPosition().x; }, 2.f, 4.f},
                      KindCase{"local move",
                               [](TweenTest& f) {
                                 return f.tweens.LocalMove(f.transform, {4.f, 0.f}, 1.f, kLinear);
                               },
                               [](TweenTest& f) { return f.transform.LocalPosition().x; }, 2.f, 4.f},
                      KindCase{"scale",
                               [](TweenTest& f) {
                                 return f.tweens.Scale(f.transform, {3.f, 3.f, 1.f}, 1.f, kLinear);
                               },
                               [](TweenTest& f) { return f.transform.LocalScale().y; }, 2.f, 3.f},
                      KindCase{"rotate past a full turn",
                               [](TweenTest& f) { return f.tweens.Rotate(f.transform, 720.f, 1.f, kLinear); },
                               [](TweenTest& f) { return f.transform.EulerAngles().z; }, 360.f, 720.f},
                      KindCase{"fade", [](TweenTest& f) { return f.tweens.Fade(f.tint, 0.f, 1.f, kLinear); },
                               [](TweenTest& f) { return f.tint.color.a; }, 0.5f, 0.f},
                      KindCase{"float value", [](TweenTest& f) { return f.ValueTo(-4.f, 1.f); },
                               [](TweenTest& f) { return f.value; }, -2.f, -4.f},
                      KindCase{"vector value",
                               [](TweenTest& f) {
                                 return f.tweens.Value(
                                     f.object, [&f] { return f.vector; }, [&f](Vector3 v) { f.vector = v; },
                                     Vector3{0.f, 6.f}, 1.f, kLinear);
                               },
                               [](TweenTest& f) { return f.vector.y; }, 3.f, 6.f}));

// The start callback belongs to the frame in which the delay runs out, and that frame still shows
// the start value. From 4, half of the 0.2 s gives 4 + 0.5 * 6 = 7; a start value read when the
// tween was made would give 5.
TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
  ValueTo(10.f, 0.2f, {.delay = 0.2f, .ease = Ease::Linear, .onStart = Note("start")});
  Frames(1);
  value = 4.f;  // changed during the delay: the tween starts from here
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_NEAR(value, 4.f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(value, 7.f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(value, 10.f, 1e-4f);
}

// Holds what a looping tween must show after a number of frames, including whether its handle
// should have emptied.
struct LoopCase {
  LoopType type;
  int loops;
  int frames;  // of 0.25 s; one loop takes 4
  float expected;
  bool ended;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << (c.type == LoopType::Yoyo ? "yoyo " : "restart ") << c.loops << " loops, " << c.frames << " frames";
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayTheirPasses) {
  const LoopCase& c = GetParam();
  int completions = 0;
  TweenHandle tween = ValueTo(
      8.f, 1.f, {.ease = Ease::Linear, .loops = c.loops, .loopType = c.type, .onComplete = [&] { ++completions; }});
  Frames(c.frames, 0.25f);
  EXPECT_NEAR(value, c.expected, 1e-4f);
  // An empty handle is the sign that the tween has ended, and the next check ties that to exactly
  // one completion for the whole run, not one per loop.
  EXPECT_EQ(!tween, c.ended);
  EXPECT_EQ(completions, c.ended ? 1 : 0);
}

// Yoyo with 2 loops after 5 frames is 0.25 into its way back: 8 * 0.75 = 6. An even number of yoyo
// passes ends at 0 and an odd one at 8. With -1 loops the tween is still live after 41 frames, at
// 10.25 passes, so 8 * 0.25 = 2.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Restart, 2, 3, 6.f, false}, LoopCase{LoopType::Restart, 2, 6, 4.f, false},
                      LoopCase{LoopType::Restart, 2, 8, 8.f, true}, LoopCase{LoopType::Yoyo, 2, 5, 6.f, false},
                      LoopCase{LoopType::Yoyo, 2, 8, 0.f, true}, LoopCase{LoopType::Yoyo, 3, 12, 8.f, true},
                      LoopCase{LoopType::Yoyo, -1, 13, 6.f, false}, LoopCase{LoopType::Restart, -1, 41, 2.f, false}));

TEST_F(TweenTest, SpeedBasedReadsTheDurationAsUnitsPerSecond) {
  // The way from (0, 0) to (3, 4) is 5 units long, so 10 units per second make 0.5 s. One frame
  // covers a fifth of it, and x is 0.6.
  TweenHandle move = tweens.Move(transform, {3.f, 4.f}, 10.f, {.ease = Ease::Linear, .speedBased = true});
  Frames(1);
  ASSERT_TRUE(move);
  EXPECT_NEAR(move->Duration(), 0.5f, 1e-6f);
  EXPECT_NEAR(transform.Position().x, 0.6f, 1e-4f);
  Frames(3);
  EXPECT_TRUE(move);
  Frames(1);
  EXPECT_FALSE(move);
  EXPECT_NEAR(transform.Position().y, 4.f, 1e-4f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndKillOnce) {
  ValueTo(1.f, 0.2f,
          {.ease = Ease::Linear,
           .onStart = Note("start"),
           .onUpdate = Note("update"),
           .onComplete = Note("complete"),
           .onKill = Note("kill")});
  Frames(4);
  // The frame that reaches the goal still runs its update before complete, hence two updates for
  // 0.2 s. A tween that ends by itself also runs its kill callback, and the two spare frames would
  // reveal a second one.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

// The expected value and callbacks depend on the flag: a plain kill leaves the value where it was,
// a completing one moves it to the goal first.
struct KillCase {
  const char* name;
  bool complete;
  float value;
  std::vector<std::string> calls;
};
void PrintTo(const KillCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, LeavesTheValueOrCompletesFirst) {
  const KillCase& c = GetParam();
  TweenHandle tween =
      ValueTo(10.f, 1.f, {.ease = Ease::Linear, .onComplete = Note("complete"), .onKill = Note("kill")});
  Frames(3);
  tweens.Kill(tween, c.complete);
  EXPECT_FALSE(tween);
  // Frames after the kill show that the tween writes no more: the value stays at 3, or at 10 when
  // it was completed.
  Frames(3);
  EXPECT_NEAR(value, c.value, 1e-4f) << c.name;
  EXPECT_EQ(calls, c.calls) << c.name;
  tweens.Kill(tween);  // an empty handle: nothing
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKill,
                         ::testing::Values(KillCase{"without completing", false, 3.f, {"kill"}},
                                           KillCase{"completing", true, 10.f, {"complete", "kill"}}));

// The move and the scale share a transform, so pausing by target stops both while the other
// object's move goes on. Playing one by handle must not wake its sibling.
TEST_F(TweenTest, PauseAndPlayByHandleAndByTarget) {
  GameObject& other = world.CreateObject("other");
  TweenHandle a = tweens.Move(transform, {10.f, 0.f}, 1.f, kLinear);
  [[maybe_unused]] TweenHandle b = tweens.Scale(transform, {11.f, 1.f, 1.f}, 1.f, kLinear);
  TweenHandle c = tweens.Move(other.transform(), {10.f, 0.f}, 1.f, kLinear);
  Frames(2);
  tweens.PauseTweensOf(&transform);
  EXPECT_FALSE(a->IsPlaying());
  Frames(2);
  EXPECT_NEAR(transform.Position().x, 2.f, 1e-4f);
  // The scale starts at 1 and gains 1 per frame, so two frames give 3, held until it is played
  // again.
  EXPECT_NEAR(transform.LocalScale().x, 3.f, 1e-4f);
  EXPECT_NEAR(other.transform().Position().x, 4.f, 1e-4f);
  tweens.Play(a);
  Frames(1);
  EXPECT_NEAR(transform.Position().x, 3.f, 1e-4f);
  EXPECT_NEAR(transform.LocalScale().x, 3.f, 1e-4f);
  tweens.Pause(c);
  tweens.PlayTweensOf(&transform);
  Frames(1);
  EXPECT_NEAR(transform.LocalScale().x, 4.f, 1e-4f);
  // This move ran for five frames before its own pause, so playing the first transform's tweens
  // must leave it at 5.
  EXPECT_NEAR(other.transform().Position().x, 5.f, 1e-4f);
}

// The fade's target has two bases at different addresses. Comparing raw pointers would miss it
// when the caller passes the Component one, so the match has to identify the object itself.
TEST_F(TweenTest, KillByTargetMatchesTheObjectWhateverBaseItIsSeenThrough) {
  TweenHandle fade = tweens.Fade(tint, 0.f, 1.f);
  TweenHandle move = tweens.Move(transform, {1.f, 0.f}, 1.f);
  const Component* asComponent = &tint;
  tweens.KillTweensOf(asComponent);
  EXPECT_FALSE(fade);
  EXPECT_TRUE(move);
  tweens.KillTweensOf(&object);  // the object is not its transform
  EXPECT_TRUE(move);
  tweens.KillTweensOf(&transform);
  EXPECT_FALSE(move);
}

// Both tweens get the same five frames. The scaled one gains no time and stays live at 0, while
// the unscaled one counts the real 0.1 s steps and reaches 5.
TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  TweenHandle scaled = ValueTo(10.f, 1.f);
  float other = 0.f;
  tweens.Value(
      object, [&] { return other; }, [&](float v) { other = v; }, 10.f, 1.f, {.ease = Ease::Linear, .unscaled = true});
  world.time().timeScale = 0.f;
  Frames(5);
  EXPECT_EQ(value, 0.f);
  EXPECT_NEAR(other, 5.f, 1e-4f);
  EXPECT_TRUE(scaled);
}

struct GoneCase {
  const char* name;
  std::function<void(TweenTest&)> remove;
};
void PrintTo(const GoneCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenTargetGone : public TweenTest, public ::testing::WithParamInterface<GoneCase> {};

// The tween has to vanish without telling its owner. In all 13 frames run, more than the 1 s
// duration, so a tween that outlived its target would have completed and left a note.
TEST_P(TweenTargetGone, EndsQuietly) {
  const GoneCase& c = GetParam();
  TweenHandle move = tweens.Move(transform, {10.f, 0.f}, 1.f,
                                 {.onUpdate = Note("update"), .onComplete = Note("complete"), .onKill = Note("kill")});
  TweenHandle fade = tweens.Fade(tint, 0.f, 1.f, {.onKill = Note("kill")});
  Frames(2);
  c.remove(*this);
  Frames(1);  // a destroyed object goes at the end of the frame
  // Drops the updates noted while the target was still there, so that the final check covers just
  // the frames after it has gone.
  calls.clear();
  Frames(10);
  EXPECT_FALSE(move) << c.name;
  EXPECT_FALSE(fade) << c.name;
  EXPECT_TRUE(calls.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTargetGone,
    ::testing::Values(GoneCase{"object destroyed", [](TweenTest& f) { f.world.Destroy(&f.object); }},
                      GoneCase{"object handed out again by a pool", [](TweenTest& f) { f.object.Recycle(); }}));

// Who a callback kills: the tween itself by handle, every tween of its target, or both through
// a second handle to the same tween.
struct SelfKillCase {
  const char* name;
  const char* when;  // "start", "update" or "complete"
  bool byTarget;
};
void PrintTo(const SelfKillCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenKillInsideCallback : public TweenTest, public ::testing::WithParamInterface<SelfKillCase> {};

TEST_P(TweenKillInsideCallback, IsSafeAndStopsAtOnce) {
  const SelfKillCase& c = GetParam();
  // Declared before the callbacks because they capture it by reference: the tween they are passed
  // to does not exist yet, and its handle is assigned afterwards.
  TweenHandle self;
  auto kill = [&](const char* when) {
    // The text is captured by value, since it is a parameter of the outer lambda, which has
    // returned before the callback runs. The rest are locals of the test and outlive the frames.
    return [&, when] {
      calls.push_back(when);
      if (std::string(when) != c.when) return;
      if (c.byTarget) {
        tweens.KillTweensOf(&object);
      } else {
        tweens.Kill(self);
      }
    };
  };
  self = ValueTo(1.f, 0.3f,
                 {.ease = Ease::Linear,
                  .onStart = kill("start"),
                  .onUpdate = kill("update"),
                  .onComplete = kill("complete"),
                  .onKill = Note("kill")});
  // Shares the target but lasts 5 s, so within these six frames it can end only through a kill by
  // target. It shows which of the two kinds of kill took place.
  [[maybe_unused]] TweenHandle sibling = ValueTo(1.f, 5.f, {.onKill = Note("sibling kill")});
  Frames(6);
  EXPECT_FALSE(self) << c.name;
  // Killing from the completion callback must not add a second kill to the one that a finished
  // tween reports anyway.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "kill"), 1) << c.name;
  EXPECT_EQ(calls.back() == "sibling kill", c.byTarget) << c.name;
  // Finds the first note of the callback that did the killing.
  const auto stop = std::find(calls.begin(), calls.end(), std::string(c.when));
  ASSERT_NE(stop, calls.end()) << c.name;
  EXPECT_EQ(*(stop + 1), "kill") << c.name;  // nothing of the tween runs after its kill
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKillInsideCallback,
                         ::testing::Values(SelfKillCase{"own start, by handle", "start", false},
                                           SelfKillCase{"own update, by handle", "update", false},
                                           SelfKillCase{"own completion, by handle", "complete", false},
                                           SelfKillCase{"own update, by target", "update", true},
                                           SelfKillCase{"own completion, by target", "complete", true}));

// The first update comes at value 1, and the completing kill inside it must carry the value to 10
// within that same frame. Two more frames show that complete and kill are not repeated.
TEST_F(TweenTest, CompletingKillFromItsOwnUpdateEndsOnTheGoalOnce) {
  TweenHandle self;
  self = ValueTo(10.f, 1.f,
                 {.ease = Ease::Linear,
                  .onUpdate = [&] { tweens.Kill(self, true); },
                  .onComplete = Note("complete"),
                  .onKill = Note("kill")});
  Frames(1);
  EXPECT_FALSE(self);
  EXPECT_NEAR(value, 10.f, 1e-4f);
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

// A tween of one pass without a delay or start and update callbacks is stepped by a shorter path;
// a no-op update callback sends the same tween down the general one. Both must write the same
// values in the same frames and end the same way, whatever happens to them on the way.
enum class Meddle {
  None,
  DestroyTarget,
  PauseAndPlay,
  Kill,
  Complete,
  // One frame runs with a time scale of zero.
  NoTime,
  KillInSetter,
  CompleteInSetter,
  CompleteInCompletion
};
// The duration and the interference together define one scenario, which is then played on both
// routes.
struct PlainCase {
  const char* name;
  float duration;
  Meddle meddle = Meddle::None;
};
void PrintTo(const PlainCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenPlainPath : public ::testing::TestWithParam<PlainCase> {
 protected:
  // Exactly, to the last bit.
  static std::string Exact(float v) {
    // The %a format writes a float in hexadecimal without rounding, so a difference in the last
    // bit changes the text. Even the longest double fits in 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
    return text;
  }
  // Value, handle and playing state after every frame, and every callback in the order it ran,
  // of a value tween or of a bounce of an object below a moved and scaled parent.
  static std::vector<std::string> Trace(const PlainCase& c, bool general, bool bounce) {
    // Each trace builds its own world, so the two runs start from the same state and cannot
    // influence each other.
    World world;
    auto& tweens = world.GetSystem<TweenSystem>();
    GameObject& parent = world.CreateObject("parent");
    // The offset and scale make world and local coordinates differ, so a bounce that mixed up the
    // two spaces would show in the local position.
    parent.transform().SetLocalPosition({1.f, 2.f, 0.f});
    parent.transform().SetLocalScale({2.f, 2.f, 1.f});
    GameObject& target = world.CreateObject("target", &parent.transform());
    std::vector<std::string> trace;
    float value = 0.f;
    int frame = 0;
    TweenHandle tween;
    TweenParams params{.ease = Ease::OutQuad,
                       .onComplete =
                           [&] {
                             trace.push_back("complete");
                             if (c.meddle == Meddle::CompleteInCompletion) tweens.Kill(tween, true);
                           },
                       .onKill = [&] { trace.push_back("kill"); }};
    // This is the sole difference between the two runs of a scenario. It adds nothing to the
    // trace, so any mismatch comes from the stepping itself.
    if (general) params.onUpdate = [] {};
    if (bounce) {
      // The two parts of the bounce take 0.6 and 0.4 of the duration, so together they last as
      // long as the value tween.
      tween = tweens.Bounce(target.transform(), {0.3f, 0.7f, 0.f}, {0.f, 0.13f, 0.f}, c.duration * 0.6f,
                            c.duration * 0.4f, std::move(params));
    } else {
      tween = tweens.Value(
          target, [&] { return value; },
          [&](float v) {
            value = v;
            // The value is stored before the kill so that the trace includes this write. If a
            // completing kill writes the goal through this setter, the frame is still 3 and the
            // kill is requested again from within itself.
            if (frame != 3) return;
            if (c.meddle == Meddle::KillInSetter) tweens.Kill(tween);
            if (c.meddle == Meddle::CompleteInSetter) tweens.Kill(tween, true);
          },
          10.f, c.duration, std::move(params));
    }
    // The loop counts in the outer variable because the setter reads it during the step.
    // Interference is applied before the frame runs, so a pause at 4 and a play at 7 hold the
    // tween for frames 4, 5 and 6.
    for (frame = 0; frame < 12; ++frame) {
      if (frame == 4 && c.meddle == Meddle::DestroyTarget) world.Destroy(&target);
      if (frame == 4 && c.meddle == Meddle::PauseAndPlay) tweens.Pause(tween);
      if (frame == 7 && c.meddle == Meddle::PauseAndPlay) tweens.Play(tween);
      if (frame == 5 && c.meddle == Meddle::Kill) tweens.Kill(tween);
      if (frame == 5 && c.meddle == Meddle::Complete) tweens.Kill(tween, true);
      // Set anew on each pass, so the zero applies to frame 2 and time is back to normal from
      // frame 3.
      world.time().timeScale = frame == 2 && c.meddle == Meddle::NoTime ? 0.f : 1.f;
      world.RunFrames(1, 0.1f);
      // From frame 4 on, a destroyed target is gone once the frame has run, and its transform must
      // not be read; a zero vector stands in for it in both traces.
      const Vector3 local =
          frame < 4 || c.meddle != Meddle::DestroyTarget ? target.transform().LocalPosition() : Vector3{};
      // The handle is tested before IsPlaying is asked, as an ended tween leaves it empty.
      trace.push_back(std::to_string(frame) + ": " + Exact(value) + " " + Exact(local.x) + " " + Exact(local.y) +
                      (tween ? " live" : " gone") + (tween && tween->IsPlaying() ? " playing" : ""));
    }
    return trace;
  }
};

TEST_P(TweenPlainPath, StepsAsTheGeneralPathWould) {
  const PlainCase& c = GetParam();
  // Compares every frame and callback in order, so a callback that runs one frame late fails even
  // when the final value agrees.
  EXPECT_EQ(Trace(c, false, false), Trace(c, true, false)) << c.name;
  if (c.meddle == Meddle::KillInSetter || c.meddle == Meddle::CompleteInSetter) return;  // a bounce has no setter
  const std::vector<std::string> bounce = Trace(c, false, true);
  EXPECT_EQ(bounce, Trace(c, true, true)) << c.name << ", a bounce";
  EXPECT_NE(bounce, Trace(c, false, false)) << "the bounce moved its target";
}

// With frames of 0.1 s, a duration of 0.5 ends on a step, 0.25 ends halfway through the third and
// 0.05 is over within the first. The rest are interrupted on the way, apart from the last, which
// asks to be completed when it already has been.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenPlainPath,
    ::testing::Values(PlainCase{"ends on a frame's boundary", 0.5f}, PlainCase{"ends inside a frame", 0.25f},
                      PlainCase{"shorter than a frame", 0.05f},
                      PlainCase{"target destroyed", 1.f, Meddle::DestroyTarget},
                      PlainCase{"paused and played", 1.f, Meddle::PauseAndPlay},
                      PlainCase{"killed between frames", 1.f, Meddle::Kill},
                      PlainCase{"completed between frames", 1.f, Meddle::Complete},
                      PlainCase{"a frame without time", 0.5f, Meddle::NoTime},
                      PlainCase{"killed from its own setter", 1.f, Meddle::KillInSetter},
                      PlainCase{"completed from its own setter", 1.f, Meddle::CompleteInSetter},
                      PlainCase{"completed from its own completion", 0.3f, Meddle::CompleteInCompletion}));

}  // namespace
