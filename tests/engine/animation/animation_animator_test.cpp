/*
 * Runs small animator controllers frame by frame and compares what happened, and in which frame,
 * with an exact list. In the fixture tests, AnimatorTest::Make registers a controller and builds
 * an object with an EventProbe and an Animator; the probe and the Recorder behaviours then write
 * through gLog into the fixture's log, each entry stamped with its frame. Parameters are set
 * between calls to Frames, so a change is seen by the next step. The rest tests at the end use
 * worlds of their own: they play the same script with resting off and on and require both records
 * to be equal.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/tintable.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Points at the running fixture's log and owns nothing. It is null outside AnimatorTest, so in the
// rest tests the probes' notes go nowhere and only their onEvent handlers record.
std::vector<std::string>* gLog = nullptr;

// The stamp is the current world's frame count, so "Half" fired in the eighth frame reads
// "Half@8". With no log set it returns before asking for a current world.
void Note(const std::string& line) {
  if (gLog) gLog->push_back(line + "@" + std::to_string(World::Current().time().frameCount));
}

// Notes every event it receives as "<function>@<frame>".
class EventProbe : public Component {
 public:
  void OnAnimationEvent(const AnimationEvent& e) override {
    // The note and the copy come before the handler, because a handler may deactivate the object
    // or switch the controller, and the record has to be complete by then.
    Note(e.functionName);
    last = e;
    if (onEvent) onEvent(e);
  }
  AnimationEvent last;
  // Empty unless a test sets it. It runs inside the animator's step, which is what the handler
  // tests rely on.
  std::function<void(const AnimationEvent&)> onEvent;
};

// Notes "enter <state>", "update <state>" and "exit <state>".
class Recorder : public StateMachineBehaviour {
 public:
  // These share the log with the animation events, so callbacks and events appear interleaved in
  // the order in which they really ran.
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Note("enter " + std::string(s.name)); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override { Note("update " + std::string(s.name)); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Note("exit " + std::string(s.name)); }
};

// Gives alpha tracks something to write to. It starts white with alpha 1, so a probe no track has
// touched still reads 1.
class TintProbe : public Component, public Tintable {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Color color = Color::White();
};

// Sets only the time, in seconds from the start of the state, and the function name; the event's
// parameters keep their defaults.
StateEvent At(float time, std::string function) {
  return {.time = time, .event = {.functionName = std::move(function)}};
}

// World comes first because the animators reference is taken from it during construction. A test
// may call Make more than once, but object and probe then point at the latest one.
struct AnimatorTest : ::testing::Test {
  World world;
  AnimatorSystem& animators = world.GetSystem<AnimatorSystem>();
  std::vector<std::string> log;
  GameObject* object = nullptr;
  EventProbe* probe = nullptr;

  void SetUp() override { gLog = &log; }
  // Members are destroyed in reverse order, so the log goes before the world. Clearing the pointer
  // here keeps anything the world still reports on its way down from writing into a dead vector.
  void TearDown() override { gLog = nullptr; }

  Animator& Make(AnimatorController controller) {
    // The name is copied first because the controller is moved away on the next line. Registration
    // has to come before the Animator is added, since an Animator given an unknown name logs an
    // error and has no state.
    const std::string name = controller.name;
    animators.RegisterController(std::move(controller));
    object = &world.CreateObject("animated");
    probe = &object->AddComponent<EventProbe>();
    return object->AddComponent<Animator>(name);
  }
  void Frames(int n, float dt = 0.1f) { world.RunFrames(n, dt); }
};

struct TimelineCase {
  const char* name;
  float dt;
  std::vector<std::string> expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct. The other PrintTo functions here do the same.
void PrintTo(const TimelineCase& c, std::ostream* os) {
  *os << c.name;
}

// Takes the parameter through WithParamInterface because AnimatorTest already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class AnimatorTimeline : public AnimatorTest, public ::testing::WithParamInterface<TimelineCase> {};

// The state is entered at time 0 in frame 1; frame n has played (n - 1) * dt seconds.
TEST_P(AnimatorTimeline, EventsFireOnceInTheFrameThatReachesThem) {
  const TimelineCase& c = GetParam();
  Make({.name = "Timeline",
        .states = {{.name = "Play",
                    .length = 1.f,
                    .events = {At(0.f, "e0"), At(0.2f, "e0.2"), At(0.5f, "e0.5"), At(0.6f, "e0.6"), At(1.f, "e1")}}}});
  // Runs well past the state's one second, so an event that fired twice would show up. With 0.35 s
  // frames the division gives 8.57, cut to 8 frames, which is still 2.45 s of play.
  Frames(static_cast<int>(3.f / c.dt), c.dt);
  EXPECT_EQ(log, c.expected);
}

// With 0.35 s frames the time is 0.35 in frame 2, 0.7 in frame 3 and 1.05 in frame 4, so frame 3
// fires both 0.5 and 0.6, in time order. At 60 frames a second 0.2 s is 12 steps after entry,
// hence frame 13; summed float steps may land a hair off that time, and the event must still not
// slip a frame.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorTimeline,
    ::testing::Values(
        TimelineCase{"0.1 s frames", 0.1f, {"e0@1", "e0.2@3", "e0.5@6", "e0.6@7", "e1@11"}},
        TimelineCase{"frames on the event times", 0.25f, {"e0@1", "e0.2@2", "e0.5@3", "e0.6@4", "e1@5"}},
        TimelineCase{"frames that pass two events", 0.35f, {"e0@1", "e0.2@2", "e0.5@3", "e0.6@3", "e1@4"}},
        TimelineCase{"60 frames a second", 1.f / 60.f, {"e0@1", "e0.2@13", "e0.5@31", "e0.6@37", "e1@61"}}));

TEST_F(AnimatorTest, TriggerLeadsToAStateWhoseEventFiresAtItsTime) {
  Animator& a =
      Make({.name = "Rocket",
            .parameters = {AnimatorParameter::Trigger("Go")},
            .states = {{.name = "Idle", .loop = true}, {.name = "Fly", .length = 1.f, .events = {At(0.5f, "Half")}}},
            .transitions = {{.from = "Idle", .to = "Fly", .conditions = {AnimatorCondition::Trigger("Go")}}}});
  Frames(2);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  a.SetTrigger("Go");
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "Fly");
  EXPECT_FLOAT_EQ(a.NormalisedTime(), 0.f);
  Frames(20);
  // Fly is entered at time 0 in frame 3, and 0.5 s is five frames of 0.1 s later, which makes
  // frame 8. The remaining frames would reveal a second firing.
  EXPECT_EQ(log, std::vector<std::string>{"Half@8"});
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerLoopAlsoWhenAFramePassesMoreThanALoop) {
  Make({.name = "Blink",
        .states = {{.name = "Loop",
                    .length = 0.2f,
                    .loop = true,
                    .events = {At(0.f, "start"), At(0.1f, "middle"), At(0.2f, "end")}}}});
  Frames(1);         // entered: the start of loop 0
  Frames(1, 0.3f);   // to 0.3 s: middle 0.1, end 0.2, start 0.2, middle 0.3
  Frames(1, 0.05f);  // to 0.35 s: nothing
  Frames(1, 0.1f);   // to 0.45 s: end 0.4, start 0.4
  // The events at 0 and at the full length meet at every loop boundary, and the old loop's end is
  // expected before the new loop's start. At 0.4 s this gives "end@4" and then "start@4".
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "middle@2", "end@2", "start@2", "middle@2", "end@4", "start@4"}));
}

TEST_F(AnimatorTest, ExitTimeTransitionsHandTheTimePastTheExitOn) {
  // The overshoot has to be carried into the next state. If B began at zero in frame 5, when 1.2 s
  // have passed, it would end at 1.7 s and C0 would come a frame late, in frame 7.
  Animator& a = Make({.name = "Chain",
                      .states = {{.name = "A", .length = 1.f},
                                 {.name = "B", .length = 0.5f, .events = {At(0.f, "B0"), At(0.25f, "B0.25")}},
                                 {.name = "C", .length = 1.f, .events = {At(0.f, "C0")}}},
                      .transitions = {{.from = "A", .to = "B", .hasExitTime = true, .exitTime = 1.f},
                                      {.from = "B", .to = "C", .hasExitTime = true, .exitTime = 1.f}}});
  std::vector<std::string> states;
  for (int i = 0; i < 6; ++i) {
    Frames(1, 0.3f);
    states.push_back(a.CurrentStateName());
  }
  // 1.2 s in frame 5: B entered at 1.0 and 0.2 s into it; B0.25 at 1.25 s, C at 1.5 s.
  EXPECT_EQ(states, (std::vector<std::string>{"A", "A", "A", "A", "B", "C"}));
  EXPECT_EQ(log, (std::vector<std::string>{"B0@5", "B0.25@6", "C0@6"}));
}

TEST_F(AnimatorTest, AnExitTimeTransitionWithAConditionWaitsForBoth) {
  Animator& a = Make({.name = "Gate",
                      .parameters = {AnimatorParameter::Bool("Ready")},
                      .states = {{.name = "A", .length = 1.f, .loop = true}, {.name = "B", .events = {At(0.f, "B0")}}},
                      .transitions = {{.from = "A",
                                       .to = "B",
                                       .conditions = {AnimatorCondition::IsTrue("Ready")},
                                       .hasExitTime = true,
                                       .exitTime = 0.5f}}});
  // Ready holds from the start, so the exit time alone holds the transition back: 0.5 of a
  // one-second state is reached in frame 6.
  a.SetBool("Ready", true);
  Frames(5);  // 0.4 s
  EXPECT_EQ(a.CurrentStateName(), "A");
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "B");
  a.Play("A");
  a.SetBool("Ready", false);
  Frames(10);
  EXPECT_EQ(a.CurrentStateName(), "A");
  // A was re-entered in frame 7 and passed its exit time in frame 12 with Ready false. In frame 17
  // it has played 1.0 s, and the transition is taken at once, without waiting for 0.5 to come
  // round again in the second loop.
  a.SetBool("Ready", true);
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "B");
  EXPECT_EQ(log, (std::vector<std::string>{"B0@6", "B0@17"}));  // entered at 0 when not crossing the exit
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveWhateverStatePlays) {
  Animator& a =
      Make({.name = "Popup",
            .parameters = {AnimatorParameter::Trigger("Open"), AnimatorParameter::Trigger("Off"),
                           AnimatorParameter::Bool("Dead")},
            .states = {{.name = "Idle", .loop = true},
                       {.name = "Opened", .loop = true},
                       {.name = "Closed", .behaviours = {Behaviour<Recorder>()}},
                       {.name = "Gone", .behaviours = {Behaviour<Recorder>()}}},
            .transitions = {
                {.from = "Idle", .to = "Opened", .conditions = {AnimatorCondition::Trigger("Open")}},
                {.from = std::string(kAnyState), .to = "Closed", .conditions = {AnimatorCondition::Trigger("Off")}},
                {.from = std::string(kAnyState),
                 .to = "Gone",
                 .conditions = {AnimatorCondition::IsTrue("Dead")},
                 .canTransitionToSelf = false}}});
  // Set before the first step, so frame 1 both enters the default state Idle and leaves it for
  // Closed.
  a.SetTrigger("Off");
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "Closed");
  a.Play("Idle");
  // The jump to Idle and the transition that starts there both happen in the same step: frame 2
  // ends in Opened.
  a.SetTrigger("Open");
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "Opened");
  a.SetTrigger("Off");
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "Closed");
  // Unlike a trigger, a bool is not used up, so the condition goes on holding in all three frames.
  // Only canTransitionToSelf = false keeps Gone from being entered anew in each of them.
  a.SetBool("Dead", true);
  Frames(3);
  EXPECT_EQ(a.CurrentStateName(), "Gone");
  EXPECT_EQ(std::count(log.begin(), log.end(), "enter Gone@4"), 1);
  EXPECT_EQ(log.back(), "update Gone@6");  // stays, not entered again every frame
}

struct ConditionCase {
  const char* name;
  // Null means that no parameter is touched, which checks that the defaults alone satisfy none of
  // the conditions.
  std::function<void(Animator&)> set;
  const char* expected;
};
void PrintTo(const ConditionCase& c, std::ostream* os) {
  *os << c.name;
}

class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

// Each condition has its own parameter and its own target state, so the name of the state reached
// tells which condition held. The defaults are chosen to fail them all: gate starts true for
// IsFalse, and hp starts at 1 for "greater than 1".
TEST_P(AnimatorConditions, TakeTheTransitionOnlyWhenTheyHold) {
  const ConditionCase& c = GetParam();
  // Builds a transition out of Idle with a single condition and no exit time, so it may be taken
  // in the very frame that enters Idle. That is why one frame is enough below.
  auto to = [](const char* state, AnimatorCondition condition) {
    return AnimatorTransition{.from = "Idle", .to = state, .conditions = {std::move(condition)}};
  };
  Animator& a = Make({.name = "Conditions",
                      .parameters = {AnimatorParameter::Bool("flag"), AnimatorParameter::Bool("gate", true),
                                     AnimatorParameter::Int("kind"), AnimatorParameter::Int("code"),
                                     AnimatorParameter::Int("hp", 1), AnimatorParameter::Int("depth"),
                                     AnimatorParameter::Float("rate"), AnimatorParameter::Float("drag")},
                      .states = {{.name = "Idle", .loop = true},
                                 {.name = "FlagOn"},
                                 {.name = "GateOff"},
                                 {.name = "KindIsTwo"},
                                 {.name = "CodeSet"},
                                 {.name = "HpAboveOne"},
                                 {.name = "DepthBelowZero"},
                                 {.name = "Fast"},
                                 {.name = "Backward"}},
                      .transitions = {to("FlagOn", AnimatorCondition::IsTrue("flag")),
                                      to("GateOff", AnimatorCondition::IsFalse("gate")),
                                      to("KindIsTwo", AnimatorCondition::Equals("kind", 2)),
                                      to("CodeSet", AnimatorCondition::NotEqual("code", 0)),
                                      to("HpAboveOne", AnimatorCondition::Greater("hp", 1)),
                                      to("DepthBelowZero", AnimatorCondition::Less("depth", 0)),
                                      to("Fast", AnimatorCondition::Greater("rate", 0.5f)),
                                      to("Backward", AnimatorCondition::Less("drag", -0.5f))}});
  if (c.set) c.set(a);
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), c.expected);
}

// Greater is strict: a rate of 0.5 against a threshold of 0.5 stays in Idle, while 0.6 moves on.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorConditions,
    ::testing::Values(ConditionCase{"defaults", nullptr, "Idle"},
                      ConditionCase{"bool true", [](Animator& a) { a.SetBool("flag", true); }, "FlagOn"},
                      ConditionCase{"bool false", [](Animator& a) { a.SetBool("gate", false); }, "GateOff"},
                      ConditionCase{"int equals", [](Animator& a) { a.SetInteger("kind", 2); }, "KindIsTwo"},
                      ConditionCase{"int equals, other value", [](Animator& a) { a.SetInteger("kind", 3); }, "Idle"},
                      ConditionCase{"int not equal", [](Animator& a) { a.SetInteger("code", 5); }, "CodeSet"},
                      ConditionCase{"int greater", [](Animator& a) { a.SetInteger("hp", 2); }, "HpAboveOne"},
                      ConditionCase{"int less", [](Animator& a) { a.SetInteger("depth", -1); }, "DepthBelowZero"},
                      ConditionCase{"float greater", [](Animator& a) { a.SetFloat("rate", 0.6f); }, "Fast"},
                      ConditionCase{"float greater, on the threshold", [](Animator& a) { a.SetFloat("rate", 0.5f); },
                                    "Idle"},
                      ConditionCase{"float less", [](Animator& a) { a.SetFloat("drag", -1.f); }, "Backward"}));

struct TriggerCase {
  const char* name;
  bool resetBeforeTheExit;
  const char* expected;
};
void PrintTo(const TriggerCase& c, std::ostream* os) {
  *os << c.name;
}

class AnimatorTriggers : public AnimatorTest, public ::testing::WithParamInterface<TriggerCase> {};

// A waits for its end before it may take the trigger; B would go back to A on the same trigger
// at once if the trigger outlived the transition that used it.
TEST_P(AnimatorTriggers, StaySetUntilUsedOrReset) {
  const TriggerCase& c = GetParam();
  Animator& a = Make({.name = "Wait",
                      .parameters = {AnimatorParameter::Trigger("Go")},
                      .states = {{.name = "A", .length = 0.5f, .loop = true}, {.name = "B", .loop = true}},
                      .transitions = {{.from = "A",
                                       .to = "B",
                                       .conditions = {AnimatorCondition::Trigger("Go")},
                                       .hasExitTime = true,
                                       .exitTime = 1.f},
                                      {.from = "B", .to = "A", .conditions = {AnimatorCondition::Trigger("Go")}}}});
  a.SetTrigger("Go");
  // Three frames bring A to 0.2 s, short of its 0.5 s exit, so the trigger is pending and not yet
  // used.
  Frames(3);
  EXPECT_EQ(a.CurrentStateName(), "A");
  if (c.resetBeforeTheExit) a.ResetTrigger("Go");
  // The exit falls in frame 6 and the run ends in frame 13. That leaves time for a leftover
  // trigger to lead back out of B, and for A, after a reset, to pass its end twice without
  // leaving.
  Frames(10);
  EXPECT_EQ(a.CurrentStateName(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorTriggers,
                         ::testing::Values(TriggerCase{"kept until the exit, then used once", false, "B"},
                                           TriggerCase{"reset before the exit", true, "A"}));

TEST_F(AnimatorTest, BehavioursHearEnterUpdateAndExitInOrder) {
  Animator& a = Make({.name = "Staged",
                      .parameters = {AnimatorParameter::Trigger("Go")},
                      .states = {{.name = "A", .loop = true, .behaviours = {Behaviour<Recorder>()}},
                                 {.name = "B", .length = 0.2f, .behaviours = {Behaviour<Recorder>()}},
                                 {.name = "C", .behaviours = {Behaviour<Recorder>()}}},
                      .transitions = {{.from = "A", .to = "B", .conditions = {AnimatorCondition::Trigger("Go")}},
                                      {.from = "B", .to = "C", .hasExitTime = true}}});
  Frames(1);
  a.SetTrigger("Go");
  Frames(3);
  // In a frame with a transition the old state is updated and then exited, and the new one is
  // entered but gets its first update in the next frame. B is entered at 0 in frame 2 and reaches
  // its 0.2 s in frame 4, where C takes over.
  EXPECT_EQ(log, (std::vector<std::string>{"enter A@1", "update A@2", "exit A@2", "enter B@2", "update B@3",
                                           "update B@4", "exit B@4", "enter C@4"}));
}

struct ResetCase {
  const char* name;
  // Switches the animator off or on in the case's own way, so that one script covers both the
  // object's active flag and the component's enabled flag.
  std::function<void(GameObject&, Animator&, bool)> setActive;
};
void PrintTo(const ResetCase& c, std::ostream* os) {
  *os << c.name;
}

class AnimatorDeactivation : public AnimatorTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(AnimatorDeactivation, HoldsTimeAndStartsOverInTheDefaultState) {
  const ResetCase& c = GetParam();
  Animator& a =
      Make({.name = "Pooled",
            .parameters = {AnimatorParameter::Trigger("Go"), AnimatorParameter::Bool("Lit"),
                           AnimatorParameter::Int("HP", 3)},
            .states = {{.name = "Rest", .loop = true, .events = {At(0.f, "rest")}},
                       {.name = "Busy", .length = 1.f, .events = {At(0.5f, "busy")}}},
            .transitions = {{.from = "Rest", .to = "Busy", .conditions = {AnimatorCondition::Trigger("Go")}}}});
  // Taken in frame 1, the frame that enters Rest, so after three frames Busy is at 0.2 s and its
  // event at 0.5 s is still to come.
  a.SetTrigger("Go");
  a.SetBool("Lit", true);
  a.SetInteger("HP", 1);
  Frames(3);
  ASSERT_EQ(a.CurrentStateName(), "Busy");
  c.setActive(*object, a, false);
  // These are frames 4 to 13. Had time gone on, "busy" would have fired in frame 6.
  Frames(10);  // "busy" would be due in these frames
  // Read while still switched off: the state and the parameters have already gone back to their
  // defaults, HP to 3 and not to the 1 set above, without waiting for reactivation.
  EXPECT_EQ(a.CurrentStateName(), "Rest");
  EXPECT_FALSE(a.GetBool("Lit"));
  EXPECT_EQ(a.GetInteger("HP"), 3);
  c.setActive(*object, a, true);
  Frames(1);
  // The second "rest" shows a real entry into the default state, in the first frame after
  // reactivation: 3 + 10 + 1 = 14.
  EXPECT_EQ(log, (std::vector<std::string>{"rest@1", "rest@14"}));
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorDeactivation,
    ::testing::Values(ResetCase{"object deactivated", [](GameObject& o, Animator&, bool on) { o.SetActive(on); }},
                      ResetCase{"animator disabled", [](GameObject&, Animator& a, bool on) { a.SetEnabled(on); }}));

struct TrackCase {
  const char* name;
  AnimatedProperty property;
  std::function<float(GameObject&)> read;
};
void PrintTo(const TrackCase& c, std::ostream* os) {
  *os << c.name;
}

class AnimatorTracks : public AnimatorTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(AnimatorTracks, WriteTheObjectAtTheStateTimeAndWrapWhenLooping) {
  const TrackCase& c = GetParam();
  Make({.name = "Track",
        .states = {{.name = "Sway",
                    .length = 1.f,
                    .loop = true,
                    .tracks = {{.property = c.property, .curve = AnimationCurve::Linear(0.f, 0.f, 1.f, 0.8f)}}}}});
  // Added for every case because the alpha case reads it back; for the others it is simply unused.
  // It arrives after the Animator, but before the first frame.
  object->AddComponent<TintProbe>();
  Frames(6);  // 0.5 s
  EXPECT_NEAR(c.read(*object), 0.4f, 1e-4f) << c.name;
  // At the full length a looping state reads the start of the curve, 0, and not its end value of
  // 0.8. Three frames later the time is 1.3 s, which wraps to 0.3 and gives 0.3 * 0.8 = 0.24.
  Frames(5);  // 1.0 s: the loop starts over
  EXPECT_NEAR(c.read(*object), 0.f, 1e-4f) << c.name;
  Frames(3);
  EXPECT_NEAR(c.read(*object), 0.24f, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorTracks,
                         ::testing::Values(TrackCase{"local x", AnimatedProperty::LocalPositionX,
                                                     [](GameObject& o) { return o.transform().LocalPosition().x; }},
                                           TrackCase{"local y", AnimatedProperty::LocalPositionY,
                                                     [](GameObject& o) { return o.transform().LocalPosition().y; }},
                                           TrackCase{"local scale", AnimatedProperty::LocalScale,
                                                     [](GameObject& o) { return o.transform().LocalScale().y; }},
                                           TrackCase{"rotation", AnimatedProperty::RotationZ,
                                                     [](GameObject& o) { return o.transform().LocalEulerAngles().z; }},
                                           TrackCase{"alpha", AnimatedProperty::Alpha, [](GameObject& o) {
                                                       return o.GetComponent<TintProbe>()->color.a;
                                                     }}));

// A track with a path writes on the descendant of that name (its own tintable for alpha); a path
// that leads nowhere writes nothing.
TEST_F(AnimatorTest, ATrackWithAPathWritesOnThatDescendant) {
  Make({.name = "Parts",
        .states = {{.name = "Out",
                    .length = 1.f,
                    .tracks = {{.property = AnimatedProperty::LocalPositionX,
                                .curve = AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f),
                                .path = "Body/Head"},
                               {.property = AnimatedProperty::Alpha,
                                .curve = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f),
                                .path = "Body/Head"},
                               {.property = AnimatedProperty::LocalScale,
                                .curve = AnimationCurve::Linear(0.f, 1.f, 1.f, 3.f),
                                .path = "Nowhere"}}}}});
  // The descendants are created after the Animator, so their paths have to be found later than its
  // construction; here they exist before the first frame.
  GameObject& body = world.CreateObject("Body", &object->transform());
  GameObject& head = world.CreateObject("Head", &body.transform());
  auto& tint = head.AddComponent<TintProbe>();
  auto& own = object->AddComponent<TintProbe>();
  Frames(6);  // 0.5 s
  EXPECT_NEAR(head.transform().LocalPosition().x, 1.f, 1e-4f);
  EXPECT_NEAR(tint.color.a, 0.5f, 1e-4f);
  // Compared exactly, since nothing may have written here. At 0.5 s the "Nowhere" track would have
  // set a scale of 2 if it had fallen back to the animator's own object.
  EXPECT_EQ(object->transform().LocalPosition().x, 0.f);
  EXPECT_EQ(own.color.a, 1.f);
  EXPECT_EQ(object->transform().LocalScale().x, 1.f);
}

TEST_F(AnimatorTest, ItTellsWhetherAnyStateFiresAnEvent) {
  Animator& animator =
      Make({.name = "Ends", .states = {{.name = "A"}, {.name = "B", .events = {At(0.5f, "EndAnim")}}}});
  Frames(1);
  // A is the current state and no transition leads to B, so the answer has to come from all the
  // controller's states and not just from the one playing.
  EXPECT_TRUE(animator.HasEvent("EndAnim"));
  EXPECT_FALSE(animator.HasEvent("StartAnim"));
  Animator& idle = world.CreateObject("idle").AddComponent<Animator>();
  EXPECT_FALSE(idle.HasEvent("EndAnim"));
}

TEST_F(AnimatorTest, EventsReachEveryComponentWithTheirParameters) {
  Make({.name = "Sound",
        .states = {{.name = "S",
                    .events = {{.time = 0.f,
                                .event = {.functionName = "Play",
                                          .intParameter = 63,
                                          .floatParameter = 0.5f,
                                          .stringParameter = "relic"}}}}}});
  // Added after the Animator, and it still receives the event: one event gives one log line for
  // each probe, hence two equal entries.
  EventProbe& second = object->AddComponent<EventProbe>();
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Play@1", "Play@1"}));
  EXPECT_EQ(second.last.intParameter, 63);
  EXPECT_FLOAT_EQ(second.last.floatParameter, 0.5f);
  EXPECT_EQ(second.last.stringParameter, "relic");
}

TEST_F(AnimatorTest, PlayJumpsAtTheNextStepSkippingTheEventsBeforeItsTime) {
  Animator& a = Make(
      {.name = "Jump",
       .states = {{.name = "Idle", .loop = true, .behaviours = {Behaviour<Recorder>()}},
                  {.name = "Show", .length = 1.f, .events = {At(0.2f, "early"), At(0.5f, "at"), At(0.7f, "late")}}}});
  Frames(1);
  a.Play("Show", 0.5f);
  // Play only records the request. The state changes in the next step, so code that reads the name
  // straight after the call still sees the old one.
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), "Show");
  EXPECT_NEAR(a.NormalisedTime(), 0.5f, 1e-6f);
  Frames(3);
  // An event exactly at the start time fires, earlier ones are skipped, and "late" comes two
  // frames on at 0.7 s. Idle is exited in frame 2 without an update first, unlike a state that is
  // left by a transition.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle@1", "exit Idle@2", "at@2", "late@4"}));
}

// What an event handler does to its own animator in the middle of a step.
struct HandlerCase {
  const char* name;
  // Gets the fixture as well as the animator, so that a handler can reach the object and the
  // controller registry.
  std::function<void(AnimatorTest&, Animator&)> act;
  const char* stateAfter;
  std::vector<std::string> events;
};
void PrintTo(const HandlerCase& c, std::ostream* os) {
  *os << c.name;
}

class AnimatorHandlers : public AnimatorTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(AnimatorHandlers, MayChangeTheAnimatorSafely) {
  const HandlerCase& c = GetParam();
  animators.RegisterController({.name = "Other", .states = {{.name = "Elsewhere", .loop = true}}});
  // Two events and the exit all fall at 0.3 s, so frame 4 handles them in one step. Each case then
  // shows which of the remaining two, "after" and the move to Next, survives what the handler did.
  Animator& a = Make({.name = "Busy",
                      .states = {{.name = "Run", .length = 1.f, .events = {At(0.3f, "act"), At(0.3f, "after")}},
                                 {.name = "Next", .loop = true}},
                      .transitions = {{.from = "Run", .to = "Next", .hasExitTime = true, .exitTime = 0.3f}}});
  probe->onEvent = [&](const AnimationEvent& e) {
    if (e.functionName == "act") c.act(*this, a);
  };
  Frames(4);
  // Only the deactivating case gets here inactive. It starts again at time 0 in Run, so frame 5
  // fires nothing more.
  if (!object->ActiveSelf()) object->SetActive(true);
  Frames(1);
  EXPECT_EQ(a.CurrentStateName(), c.stateAfter) << c.name;
  EXPECT_EQ(log, c.events) << c.name;
}

// A Play from the handler waits, so "after" still fires in that step. Deactivating the object or
// switching the controller ends the old state's events on the spot, and "after" is lost.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorHandlers,
    ::testing::Values(
        HandlerCase{"nothing", [](AnimatorTest&, Animator&) {}, "Next", {"act@4", "after@4"}},
        HandlerCase{
            "deactivates the object", [](AnimatorTest& f, Animator&) { f.object->SetActive(false); }, "Run", {"act@4"}},
        HandlerCase{
            "plays another state", [](AnimatorTest&, Animator& a) { a.Play("Next"); }, "Next", {"act@4", "after@4"}},
        HandlerCase{"switches the controller",
                    [](AnimatorTest&, Animator& a) { a.SetController("Other"); },
                    "Elsewhere",
                    {"act@4"}},
        // The animator then holds the only copy of the controller its step is reading.
        HandlerCase{"replaces its controller and switches to another",
                    [](AnimatorTest& f, Animator& a) {
                      f.animators.RegisterController({.name = "Busy", .states = {{.name = "Replaced"}}});
                      a.SetController("Other");
                    },
                    "Elsewhere",
                    {"act@4"}}));

TEST_F(AnimatorTest, BadControllersAndNamesAreLoggedAndSurvived) {
  // Created before Make because the first three messages are logged while the controller is being
  // registered.
  LogCapture capture;
  Animator& a = Make({.name = "Broken",
                      .parameters = {AnimatorParameter::Int("n")},
                      .states = {{.name = "A", .loop = true}},
                      .transitions = {{.from = "A", .to = "Nowhere", .hasExitTime = true},
                                      {.from = "A", .to = "A", .conditions = {AnimatorCondition::Trigger("n")}}},
                      .defaultState = "Missing"});
  EXPECT_TRUE(capture.Contains("animator controller 'Broken': no default state named 'Missing'"));
  EXPECT_TRUE(capture.Contains("transition 'A' -> 'Nowhere' leads to no state of this controller; dropped"));
  EXPECT_TRUE(capture.Contains("tests 'n' in a way its type does not allow"));
  a.SetTrigger("Nope");
  EXPECT_TRUE(capture.Contains("Animator::SetTrigger on 'animated': no parameter 'Nope'"));
  a.SetBool("n", true);
  EXPECT_TRUE(capture.Contains("Animator::SetBool on 'animated': parameter 'n' is of another type"));
  a.Play("Nope");
  Frames(3);
  // With its default state missing the animator settles on A, the only state there is. Neither the
  // dropped exit-time transition nor the Play of an unknown name moves it.
  EXPECT_EQ(a.CurrentStateName(), "A");
  Animator& idle = world.CreateObject("lost").AddComponent<Animator>("Unregistered");
  EXPECT_TRUE(capture.Contains("no animator controller named 'Unregistered'"));
  Frames(1);
  // An animator without a controller can be stepped and reports an empty state name.
  EXPECT_EQ(idle.CurrentStateName(), "");
}

}  // namespace

// A rest only skips work: every frame's state, time and events equal those of an animator that
// takes its whole step each frame, through whatever wakes it or keeps it awake.
struct RestCase {
  const char* name;
  // Called before each frame's step with the frame about to run (1 for the first).
  std::function<void(int frame, GameObject&, Animator&)> act;
};
void PrintTo(const RestCase& c, std::ostream* os) {
  *os << c.name;
}

// Does not use the AnimatorTest fixture, because each test here plays its script twice and builds
// a fresh World for each play.
class AnimatorRest : public ::testing::TestWithParam<RestCase> {};

void RegisterRestingControllers(AnimatorSystem& system) {
  system.RegisterController({.name = "Other", .states = {{.name = "Elsewhere", .loop = true}}});
  // The states differ in what can end a rest: Idle waits for parameters alone, Busy has an event
  // and an exit time, Wait needs both an exit time and Lit, and Hot runs at double speed. After
  // Go, Busy lasts 0.25 s and Wait can leave at 0.6 * 0.5 = 0.3 s, so Idle is at least 0.55 s
  // away, and out of reach while Lit is false.
  system.RegisterController(
      {.name = "Resting",
       .parameters = {AnimatorParameter::Trigger("Go"), AnimatorParameter::Bool("Lit"), AnimatorParameter::Int("HP", 3),
                      AnimatorParameter::Float("Heat")},
       .states = {{.name = "Idle", .loop = true},
                  {.name = "Busy", .length = 0.25f, .events = {At(0.1f, "busy")}},
                  {.name = "Wait", .length = 0.5f},
                  {.name = "Hot", .length = 1.f, .speed = 2.f}},
       .transitions = {{.from = std::string(kAnyState),
                        .to = "Busy",
                        .conditions = {AnimatorCondition::Trigger("Go")},
                        .canTransitionToSelf = false},
                       {.from = "Busy", .to = "Wait", .hasExitTime = true},
                       {.from = "Wait",
                        .to = "Idle",
                        .conditions = {AnimatorCondition::IsTrue("Lit")},
                        .hasExitTime = true,
                        .exitTime = 0.6f},
                       {.from = "Idle", .to = "Hot", .conditions = {AnimatorCondition::Greater("Heat", 0.5f)}},
                       {.from = "Hot", .to = "Idle", .conditions = {AnimatorCondition::Less("HP", 2)}}}});
}

std::string Moment(int frame, const Animator& animator) {
  char time[32];
  // Hexadecimal output shows the float exactly, so even a last-bit difference between the two runs
  // fails the comparison; rounded decimals could hide one. The longest such text is 24 characters
  // and fits the buffer.
  std::snprintf(time, sizeof time, "%a", static_cast<double>(animator.NormalisedTime()));  // every bit
  return std::to_string(frame) + " " + animator.CurrentStateName() + " " + time;
}

std::vector<std::string> PlayRestScript(const RestCase& c, bool restingAllowed) {
  // Declared before the world so that it outlives the objects whose handlers write into it.
  std::vector<std::string> seen;
  World world;
  auto& system = world.GetSystem<AnimatorSystem>();
  // Set before any animator exists, so the whole run goes one way or the other.
  system.SetRestingAllowed(restingAllowed);
  RegisterRestingControllers(system);
  GameObject& object = world.CreateObject("animated");
  auto& probe = object.AddComponent<EventProbe>();
  // Events carry no frame number, but they are pushed during the step and so always stand before
  // that frame's own entry, which makes an event in the wrong frame visible.
  probe.onEvent = [&](const AnimationEvent& e) { seen.push_back(e.functionName); };
  Animator& animator = object.AddComponent<Animator>("Resting");
  for (int frame = 1; frame <= 60; ++frame) {
    // The change comes before the step, so both runs see it in the same frame; a resting animator
    // has to wake in time for that very step.
    c.act(frame, object, animator);
    world.Step(0.05f);
    seen.push_back(Moment(frame, animator));
  }
  return seen;
}

// Woken from inside the walk by the events of animators before and after it, on frames of changing
// length, over a rest longer than the record of frames the system keeps.
std::vector<std::string> PlayRestWokenInPass(bool restingAllowed) {
  std::vector<std::string> seen;
  World world;
  auto& system = world.GetSystem<AnimatorSystem>();
  system.SetRestingAllowed(restingAllowed);
  RegisterRestingControllers(system);
  system.RegisterController(
      {.name = "Pulse", .states = {{.name = "Beat", .length = 0.3f, .loop = true, .events = {At(0.1f, "beat")}}}});
  int frame = 0;
  // Still null when the first pulse is set up. The handlers read it only during a step, by which
  // time it has been assigned.
  Animator* rester = nullptr;
  const auto pulse = [&](const char* name, auto wake) {
    GameObject& o = world.CreateObject(name);
    // The outer variables are captured by reference so that the handler sees the current frame,
    // but wake is copied because the parameter is gone once pulse returns.
    o.AddComponent<EventProbe>().onEvent = [&, wake](const AnimationEvent&) { wake(frame, *rester); };
    o.AddComponent<Animator>("Pulse");
  };
  pulse("before", [](int f, Animator& a) {
    // The steps run from 0.02 to 0.06 s and add up to 0.2 s over five frames, so any 12 frames in
    // a row cover at least 0.45 s. Beats come 0.3 s apart, so each window is sure to contain one.
    if ((f > 40 && f <= 52) || (f > 1300 && f <= 1312)) a.SetTrigger("Go");
    // Nine frames cover at least 0.34 s, still more than the time between two beats. The speed is
    // not set back, so the rest of the run goes on at half speed.
    if (f > 700 && f < 710) a.SetSpeed(0.5f);
  });
  GameObject& object = world.CreateObject("animated");
  rester = &object.AddComponent<Animator>("Resting");
  pulse("after", [](int f, Animator& a) {
    if ((f > 90 && f <= 102) || (f > 1200 && f <= 1212)) a.SetTrigger("Go");
    // Lit is false until here, so after the first Go has led through Busy the animator stays in
    // Wait, where only another Go moves it. That is what makes its rests hundreds of frames long.
    if (f > 1500 && f <= 1512) a.SetBool("Lit", true);
  });
  for (frame = 1; frame <= 1600; ++frame) {
    // Uneven steps mean that the time slept through cannot be worked out as a number of frames
    // times one fixed length.
    world.Step(0.02f + 0.01f * static_cast<float>(frame % 5));
    seen.push_back(Moment(frame, *rester));
  }
  return seen;
}

TEST(AnimatorRestInPass, ChangesNothingAnAnimatorSteppedInFullWouldShow) {
  const std::vector<std::string> full = PlayRestWokenInPass(false);
  const auto visits = [&](const char* state) {
    // Moment puts a space on either side of the state name, so the padded search text matches the
    // state and nothing else in the entry.
    return std::count_if(full.begin(), full.end(), [&](const std::string& m) { return m.find(state) != m.npos; });
  };
  // Without these two checks the comparison could pass for the wrong reason, with an animator that
  // was never woken and sat in Idle in both runs.
  ASSERT_GT(visits(" Busy "), 0);
  ASSERT_GT(visits(" Wait "), 0);
  EXPECT_EQ(PlayRestWokenInPass(true), full);
}

TEST_P(AnimatorRest, ChangesNothingAnAnimatorSteppedInFullWouldShow) {
  const RestCase& c = GetParam();
  // The run with resting off is the reference: it takes a full step in every frame.
  const std::vector<std::string> full = PlayRestScript(c, false);
  EXPECT_EQ(PlayRestScript(c, true), full);
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorRest,
    ::testing::Values(RestCase{"left alone", [](int, GameObject&, Animator&) {}},
                      RestCase{"a trigger, then the exit times and a bool set before and after the wait",
                               [](int f, GameObject&, Animator& a) {
                                 // The first Go leads to Busy in frame 5 and to Wait around frame
                                 // 10, and Lit, set before frame 12, is already true when the exit
                                 // time comes. After the second Go the exit time has passed by
                                 // frame 55, and it is the bool that ends the wait.
                                 if (f == 5 || f == 40) a.SetTrigger("Go");
                                 if (f == 12 || f == 55) a.SetBool("Lit", true);
                                 if (f == 20) a.SetBool("Lit", false);
                               }},
                      RestCase{"a trigger reset before it is used, and set again",
                               [](int f, GameObject&, Animator& a) {
                                 if (f == 5) {
                                   a.SetTrigger("Go");
                                   // Set and reset before the same step: the animator may be woken
                                   // by this, but it has nothing to take and must stay in Idle.
                                   a.ResetTrigger("Go");
                                 }
                                 if (f == 30) a.SetTrigger("Go");
                               }},
                      RestCase{"numbers that hold only at their second setting",
                               [](int f, GameObject&, Animator& a) {
                                 // 0.25 is under the 0.5 threshold, so this setting changes a
                                 // number without making the transition possible; 0.75 does. In
                                 // the same way an HP of 2 is not yet below 2.
                                 if (f == 4) a.SetFloat("Heat", 0.25f);
                                 if (f == 9) a.SetFloat("Heat", 0.75f);
                                 if (f == 20) a.SetInteger("HP", 2);
                                 // Heat is still 0.75, so from here on the way out of Hot and the
                                 // way out of Idle are both open, and neither state is one to rest
                                 // in.
                                 if (f == 26) a.SetInteger("HP", 1);
                               }},
                      RestCase{"the speed changed while resting",
                               [](int f, GameObject&, Animator& a) {
                                 // Time rested through has to be counted at the speed that held
                                 // then: frames 6 to 14 at half speed, 15 to 24 standing still,
                                 // and from 25 on at three times the speed.
                                 if (f == 6) a.SetSpeed(0.5f);
                                 if (f == 15) a.SetSpeed(0.f);
                                 if (f == 25) a.SetSpeed(3.f);
                                 if (f == 30) a.SetTrigger("Go");
                               }},
                      RestCase{"a state played while resting",
                               [](int f, GameObject&, Animator& a) {
                                 // Enters Wait halfway, at 0.25 s. Lit is false, so the exit time
                                 // passes without effect and the animator stays until the next
                                 // Play.
                                 if (f == 8) a.Play("Wait", 0.5f);
                                 if (f == 30) a.Play("Idle", 0.25f);
                               }},
                      RestCase{"deactivated and activated again",
                               [](int f, GameObject& o, Animator& a) {
                                 if (f == 3) a.SetFloat("Heat", 1.f);
                                 // Switching off puts Heat back to its default, so the animator
                                 // comes back in Idle in frame 14 and does not return to Hot.
                                 if (f == 10) o.SetActive(false);
                                 if (f == 14) o.SetActive(true);
                                 if (f == 20) a.SetEnabled(false);
                                 if (f == 22) a.SetEnabled(true);
                               }},
                      RestCase{"pointed at another controller and back", [](int f, GameObject&, Animator& a) {
                                 if (f == 10) a.SetController("Other");
                                 if (f == 20) a.SetController("Resting");
                                 // Has to wake an animator that came back to this controller five
                                 // frames earlier, and not one still tied to what it waited for
                                 // under "Other".
                                 if (f == 25) a.SetTrigger("Go");
                               }}));
