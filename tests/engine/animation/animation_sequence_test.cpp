/*
 * Runs sequences of tweens through a real World in frames of 0.1 s and checks when things start,
 * what they write and how they end. A test lays out its entries first, then steps frames, because
 * a sequence takes no more entries once it has started. Callbacks append text to a shared list,
 * whose exact order and frame numbers are compared. The later tests end a sequence from inside its
 * own callbacks, or take its targets away while it runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// The world must stay the first member: the references below are initialised from it in
// declaration order and point into it.
struct SequenceTest : ::testing::Test {
  World world;
  TweenSystem& tweens = world.GetSystem<TweenSystem>();
  GameObject& object = world.CreateObject("mover");
  Transform& transform = object.transform();
  std::vector<std::string> calls;
  float value = 0.f;

  // Notes "<what>@<frame>" so that a test reads when, in 0.1 s frames, something happened.
  std::function<void()> Note(std::string what) {
    // The frame number is read when the callback runs, not when it is made; the text is captured
    // by value because the parameter is gone by then.
    return [this, what] { calls.push_back(what + "@" + std::to_string(world.time().frameCount)); };
  }
  // A tween that writes nothing: it takes up time in a layout and notes only its start.
  TweenHandle Wait(float seconds, std::string name) {
    return tweens.Value(
        object, [] { return 0.f; }, [](float) {}, 1.f, seconds, {.onStart = Note(name + " start")});
  }
  TweenHandle ValueTo(float to, float duration, TweenParams params = {.ease = Ease::Linear}) {
    return tweens.Value(
        object, [this] { return value; }, [this](float v) { value = v; }, to, duration, std::move(params));
  }
  void Frames(int n, float dt = 0.1f) { world.RunFrames(n, dt); }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLayOutTheTimeline) {
  SequenceHandle s = tweens.CreateSequence({.onComplete = Note("sequence complete")});
  s->Append(Wait(0.2f, "a"))             // 0.0 to 0.2
      .Append(Wait(0.3f, "b"))           // 0.2 to 0.5
      .Join(Wait(0.1f, "c"))             // 0.2 to 0.3
      .Insert(0.1f, Wait(0.1f, "d"))     // 0.1 to 0.2
      .AppendInterval(0.2f)              // 0.5 to 0.7
      .AppendCallback(Note("appended"))  // 0.7
      .InsertCallback(0.4f, Note("inserted"))
      .PrependInterval(0.1f);  // everything 0.1 later: ends at 0.8
  EXPECT_NEAR(s->Duration(), 0.8f, 1e-6f);
  Frames(10);
  // The prepended 0.1 s moves the start of b and c from 0.2 to 0.3, hence frame 3, and the
  // callback inserted at 0.4 to 0.5, hence frame 5.
  EXPECT_EQ(calls, (std::vector<std::string>{"a start@1", "d start@2", "b start@3", "c start@3", "inserted@5",
                                             "appended@8", "sequence complete@8"}));
  EXPECT_FALSE(s);
}

// The second move must read its start when its turn comes. After 0.3 s it is halfway from (1, 0)
// to (1, 1); had it read (0, 0) when it was made, x would be 0.5 here.
TEST_F(SequenceTest, EachTweenStartsWhereTheOneBeforeLeftTheTarget) {
  SequenceHandle s = tweens.CreateSequence();
  s->Append(tweens.Move(transform, {1.f, 0.f}, 0.2f, {.ease = Ease::Linear}))
      .Append(tweens.Move(transform, {1.f, 1.f}, 0.2f, {.ease = Ease::Linear}));
  Frames(3);
  EXPECT_NEAR(transform.Position().x, 1.f, 1e-4f);
  EXPECT_NEAR(transform.Position().y, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, TheSequenceEaseShapesItsWholeTime) {
  SequenceHandle s = tweens.CreateSequence({.ease = Ease::InQuad});
  s->Append(ValueTo(1.f, 1.f));
  Frames(5);
  // Half the time eased by InQuad is 0.5 * 0.5 = 0.25, which the linear tween inside passes on
  // unchanged.
  EXPECT_NEAR(value, 0.25f, 1e-4f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  int frames;
  float expected;
  int callbacks;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << c.name;
}

// Takes the world from the fixture and the case from the parameter interface, as the fixture
// already derives from Test.
class SequenceLoops : public SequenceTest, public ::testing::WithParamInterface<LoopCase> {};

// Up to 2 in 0.5 s, then on to 4 in 0.5 s, with a callback at 0.5 s; two passes.
TEST_P(SequenceLoops, RewindOrPlayBackward) {
  const LoopCase& c = GetParam();
  SequenceHandle s = tweens.CreateSequence({.loops = 2, .loopType = c.type});
  int callbacks = 0;
  s->Append(ValueTo(2.f, 0.5f)).AppendCallback([&] { ++callbacks; }).Append(ValueTo(4.f, 0.5f));
  Frames(c.frames);
  EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
  EXPECT_EQ(callbacks, c.callbacks) << c.name;
}

// At 0.7 s the second leg is 0.2 / 0.5 done, so 2 + 0.4 * 2 = 2.8. In yoyo, 1.3 s lies 0.3 s into
// the way back, the same place as 0.7 s. The callback count stays 1 there because the backward
// pass does not run the callback again.
INSTANTIATE_TEST_SUITE_P(Sequence, SequenceLoops,
                         ::testing::Values(LoopCase{"restart, first pass", LoopType::Restart, 7, 2.8f, 1},
                                           LoopCase{"restart, second pass from the start", LoopType::Restart, 12, 0.8f,
                                                    1},
                                           LoopCase{"restart, both passes", LoopType::Restart, 20, 4.f, 2},
                                           LoopCase{"yoyo, on the way back", LoopType::Yoyo, 13, 2.8f, 1},
                                           LoopCase{"yoyo, back at the start", LoopType::Yoyo, 20, 0.f, 1}));

TEST_F(SequenceTest, SpeedBasedTweensTakeTheirTimeFromTheDistanceWhenLaidOut) {
  SequenceHandle s = tweens.CreateSequence();
  s->Append(tweens.Move(transform, {2.f, 0.f}, 4.f, {.ease = Ease::Linear, .speedBased = true}))
      .AppendCallback(Note("after the move"));
  // Here 4 is a speed: 2 units at 4 per second take 0.5 s. The length must be known before the
  // first frame so that the callback can be placed after it.
  EXPECT_NEAR(s->Duration(), 0.5f, 1e-6f);
  Frames(6);
  EXPECT_EQ(calls, std::vector<std::string>{"after the move@5"});
}

struct KillCase {
  const char* name;
  // Kills from a callback at 0.2 s: the sequence, by target, or a callback entry doing the same.
  std::function<void(SequenceTest&, const SequenceHandle&)> kill;
};
void PrintTo(const KillCase& c, std::ostream* os) {
  *os << c.name;
}

class SequenceKillInsideCallback : public SequenceTest, public ::testing::WithParamInterface<KillCase> {};

// The kill comes from the completion of the first tween, in the same frame in which the callback
// entry is due at 0.2 s. Neither that entry nor the tween to 4 may run, and the sequence reports a
// kill but no completion.
TEST_P(SequenceKillInsideCallback, StopsEverythingAfterIt) {
  const KillCase& c = GetParam();
  SequenceHandle s = tweens.CreateSequence({.onComplete = Note("complete"), .onKill = Note("kill")});
  TweenHandle first = ValueTo(2.f, 0.2f, {.ease = Ease::Linear, .onComplete = [&] { c.kill(*this, s); }});
  s->Append(first).AppendCallback(Note("callback")).Append(ValueTo(4.f, 0.2f));
  Frames(6);
  EXPECT_FALSE(s) << c.name;
  EXPECT_FALSE(first) << c.name;
  EXPECT_NEAR(value, 2.f, 1e-4f) << c.name;
  EXPECT_EQ(calls, std::vector<std::string>{"kill@2"}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sequence, SequenceKillInsideCallback,
                         ::testing::Values(KillCase{"the sequence by handle",
                                                    [](SequenceTest& f, const SequenceHandle& s) { f.tweens.Kill(s); }},
                                           KillCase{"every tween of the target",
                                                    [](SequenceTest& f, const SequenceHandle&) {
                                                      // The sequence was given no target of its own; it
                                                      // ends here through the tweens it holds, which
                                                      // belong to this object.
                                                      f.tweens.KillTweensOf(&f.object);
                                                    }}));

TEST_F(SequenceTest, KillingItFromItsOwnCallbackEntryIsSafe) {
  SequenceHandle s = tweens.CreateSequence({.onKill = Note("kill")});
  // The kill asks for completion, so the tween to 4, which has not begun, still has to deliver its
  // end value in this frame.
  s->Append(ValueTo(2.f, 0.2f)).AppendCallback([&] { tweens.Kill(s, true); }).Append(ValueTo(4.f, 0.2f));
  Frames(6);
  EXPECT_FALSE(s);
  EXPECT_NEAR(value, 4.f, 1e-4f);  // completed on the way out
  EXPECT_EQ(calls, std::vector<std::string>{"kill@2"});
}

// The other object goes before its move begins at 0.2 s. The move keeps its 0.2 s in the layout,
// so the sequence still completes at 0.6 s, in frame 6, rather than closing the gap.
TEST_F(SequenceTest, ATweenWhoseTargetIsGoneLeavesItsRoomEmpty) {
  GameObject& other = world.CreateObject("other");
  SequenceHandle s = tweens.CreateSequence({.onComplete = Note("complete")});
  s->Append(ValueTo(1.f, 0.2f)).Append(tweens.Move(other.transform(), {5.f, 0.f}, 0.2f)).Append(ValueTo(3.f, 0.2f));
  Frames(1);
  world.Destroy(&other);
  Frames(6);
  EXPECT_NEAR(value, 3.f, 1e-4f);
  EXPECT_EQ(calls, std::vector<std::string>{"complete@6"});
}

// A sequence made without a target lives as long as the target of its first tween. Recycling that
// object ends both handles without running the complete or kill callbacks.
TEST_F(SequenceTest, GoesWhenTheTargetOfItsFirstTweenGoes) {
  SequenceHandle s = tweens.CreateSequence({.onComplete = Note("complete"), .onKill = Note("kill")});
  TweenHandle nested = ValueTo(1.f, 0.5f);
  s->Append(nested);
  Frames(2);
  object.Recycle();
  Frames(5);
  EXPECT_FALSE(s);
  EXPECT_FALSE(nested);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTest, IsLaidOutOnlyBeforeItStartsWithTweensThatHaveNotStarted) {
  // Must exist before the refused calls, as it has to be listening when they log.
  LogCapture log;
  TweenHandle running = ValueTo(1.f, 1.f);
  SequenceHandle s = tweens.CreateSequence();
  s->Append(Wait(0.2f, "a"));
  Frames(1);
  s->Append(Wait(0.2f, "b"));
  EXPECT_TRUE(log.Contains("Sequence::Append on a sequence that has started"));
  SequenceHandle late = tweens.CreateSequence();
  // Refused because this tween has already run for a frame; it stays independent and reaches 0.4
  // after four frames.
  late->Append(running);
  EXPECT_TRUE(log.Contains("before it has started"));
  Frames(3);
  EXPECT_FALSE(s);                  // its 0.2 s, not the 0.4 s the late append would have made
  EXPECT_NEAR(value, 0.4f, 1e-4f);  // the running tween went on by itself
}

// With no tween to take a target from, the sequence follows the owner passed in. Killing the
// tweens of an unrelated object leaves it running, while destroying the owner ends it before the
// call at 0.3 s and without a kill callback.
TEST_F(SequenceTest, OneOfOnlyCallbacksEndsWithTheTargetItWasGiven) {
  GameObject& owner = world.CreateObject("owner");
  SequenceHandle s = tweens.CreateSequence(owner, {.onKill = Note("kill")});
  s->AppendInterval(0.3f).AppendCallback(Note("late call"));
  Frames(1);
  tweens.KillTweensOf(&world.CreateObject("someone else"));
  EXPECT_TRUE(s);
  world.Destroy(&owner);
  Frames(5);
  EXPECT_FALSE(s);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
