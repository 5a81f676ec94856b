/*
 * Runs worlds frame by frame and checks what components, systems, scenes and transforms did
 * against expected lists, counts and positions. A typical test builds its own World on the stack,
 * changes it, calls Step and then reads what small probe components wrote. Many probes write to
 * one shared list through a file-level pointer that the fixture sets before a test and clears
 * after it, so a callback fired deep inside the world needs no reference to the test. Where a
 * whole list is compared, an extra callback fails the test just as a missing or misplaced one
 * does.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

using namespace engine;

namespace {

// Points at the running fixture's list and is null between tests. Lifecycle checks it before
// writing; the phase probes and systems below do not, so they may only run under the fixture.
std::vector<std::string>* gCalls = nullptr;

// Writes every lifecycle callback to gCalls as "<object>.<callback>".
class Lifecycle : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Frame callbacks are counted rather than noted, so a test can run several frames without
  // filling the list of lifecycle events it compares.
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  int updates = 0;
  int fixedUpdates = 0;

 private:
  void Note(const char* what) {
    if (gCalls) gCalls->push_back(gameObject().Name() + "." + what);
  }
};

// Looks for a sibling in Awake: only works if Awake runs after the whole object was built.
class NeedsSibling : public Component {
 public:
  // The default is false, so an Awake that never ran fails the test just like one that ran too
  // early.
  void Awake() override { sawSibling = gameObject().GetComponent<Lifecycle>() != nullptr; }
  bool sawSibling = false;
};

struct WorldTest : ::testing::Test {
  std::vector<std::string> calls;
  // A World local to a test body is gone before TearDown runs, so anything its destruction calls
  // still finds the list alive.
  void SetUp() override { gCalls = &calls; }
  void TearDown() override { gCalls = nullptr; }
};

TEST_F(WorldTest, AwakeAndOnEnableRunInsideCreationStartBeforeFirstUpdate) {
  World world;
  GameObject& o = world.CreateObject("a");
  auto& c = o.AddComponent<Lifecycle>();
  // No Step has run yet, so both entries can only come from within AddComponent.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.Step(1.f / 60);
  // Start being last, with one update counted, shows that both happened in this single Step.
  EXPECT_EQ(calls.back(), "a.Start");
  EXPECT_EQ(c.updates, 1);
}

TEST_F(WorldTest, TemplateComponentsAwakeAfterTheWholeObjectIsBuilt) {
  World world;
  world.RegisterTemplate("pair", [](GameObject& o) {
    // The component that looks for its sibling is added first on purpose: an Awake run directly
    // from AddComponent would find no Lifecycle yet.
    o.AddComponent<NeedsSibling>();
    o.AddComponent<Lifecycle>();
  });
  GameObject* o = world.Instantiate("pair");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Name(), "pair");
  EXPECT_TRUE(o->GetComponent<NeedsSibling>()->sawSibling);
}

TEST_F(WorldTest, UnknownTemplateLogsAndGivesNothing) {
  World world;
  // The capture has to exist before the failing call to collect its message.
  LogCapture captured;
  EXPECT_EQ(world.Instantiate("NoSuchThing"), nullptr);
  EXPECT_TRUE(captured.Contains("NoSuchThing"));
}

TEST_F(WorldTest, InactiveObjectGetsNoUpdatesAndKeepsItsState) {
  World world;
  GameObject& o = world.CreateObject("a");
  auto& c = o.AddComponent<Lifecycle>();
  world.Step(1.f / 60);
  o.SetActive(false);
  world.RunFrames(5);
  // The one update is from the first Step; the five inactive frames add none. After reactivation
  // the next Step makes it two.
  EXPECT_EQ(c.updates, 1);
  o.SetActive(true);
  world.Step(1.f / 60);
  EXPECT_EQ(c.updates, 2);
  // OnEnable comes back with each activation, but Awake and Start appear once over the component's
  // whole life.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(WorldTest, ComponentsEnabledInAnyOrderStartInCreationOrderBeforeTheirFirstUpdate) {
  World world;
  GameObject& first = world.CreateObject("first");
  GameObject& second = world.CreateObject("second");
  first.SetActive(false);
  second.SetActive(false);
  auto& a = first.AddComponent<Lifecycle>();
  auto& b = second.AddComponent<Lifecycle>();
  // Both objects are inactive in this frame, so neither component can start or update in it.
  world.Step(1.f / 60);
  // Activated in the reverse of creation order, so a world that started components in the order
  // they were enabled would give second.Start first.
  second.SetActive(true);
  first.SetActive(true);
  // Drops the Awake and OnEnable entries from the activations, leaving just the Starts to compare.
  calls.clear();
  world.Step(1.f / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"first.Start", "second.Start"}));
  EXPECT_EQ(a.updates, 1);
  EXPECT_EQ(b.updates, 1);
}

// The world drops a component from a phase once the base version of that phase's callback runs;
// an override that called the base version would drop itself, so the base versions are private.
class NoFrameCallbacks : public Component {};
// The qualified call names the version that lookup from T finds, without virtual dispatch. For a
// class with no override that is the private base version, and the failed access check makes the
// concept false instead of stopping the build.
template <class T>
concept CanCallUpdate = requires(T& t) {
  t.T::Update();
};
template <class T>
concept CanCallFixedUpdate = requires(T& t) {
  t.T::FixedUpdate();
};
template <class T>
concept CanCallLateUpdate = requires(T& t) {
  t.T::LateUpdate();
};
// Guards the negative checks below: a concept that was false for every class would satisfy them
// too.
static_assert(CanCallUpdate<Lifecycle> && CanCallFixedUpdate<Lifecycle>, "an override stays callable");
static_assert(!CanCallUpdate<NoFrameCallbacks> && !CanCallFixedUpdate<NoFrameCallbacks> &&
              !CanCallLateUpdate<NoFrameCallbacks>);

// Notes each part of the frame it takes part in.
struct PhaseSystem : WorldSystem {
  void OnInput() override { gCalls->push_back("input"); }
  void OnAnimate() override { gCalls->push_back("animate"); }
  void OnRender() override { gCalls->push_back("render"); }
};
class PhaseProbe : public Component {
 public:
  // Has to be set before the second Step, whose Update passes it to Destroy.
  GameObject* victim = nullptr;
  void Start() override {
    // Both waits begin in the first frame and are expected to end in the second. Had one ended
    // earlier, its entry would be lost when the list is cleared between the two Steps.
    StartCoroutine(Note<WaitForFixedUpdate>("fixed-step wait"));
    StartCoroutine(Note<NextFrame>("next-frame wait"));
  }
  void FixedUpdate() override { gCalls->push_back("FixedUpdate"); }
  void Update() override {
    gCalls->push_back("Update");
    // Acts in the second frame alone, the one whose calls are compared. The wait, the destruction
    // and the scene load are all requested in the middle of Update, so their places in the list
    // show when each request is carried out.
    if (Time::FrameCount() != 2) return;
    StartCoroutine(Note<WaitForEndOfFrame>("end-of-frame wait"));
    world().Destroy(victim);
    world().LoadScene("Next");
  }
  void LateUpdate() override { gCalls->push_back("LateUpdate"); }
  // The text is taken by value so that the coroutine frame holds its own copy. A reference to the
  // temporary string made from the literal would dangle once the coroutine suspends.
  template <class Wait>
  Routine Note(std::string what) {
    co_await Wait{};
    gCalls->push_back(what);
  }
};
class NotesDestroy : public Component {
 public:
  void OnDestroy() override { gCalls->push_back("OnDestroy"); }
};

TEST_F(WorldTest, AFrameRunsItsPartsInOrder) {
  World world;
  world.GetSystem<PhaseSystem>();
  // The builder captures nothing and reaches the list through the global pointer.
  world.RegisterScene("Next", [](World&) { gCalls->push_back("scene built"); });
  GameObject& probeObject = world.CreateObject("probe");
  world.DontDestroyOnLoad(probeObject);
  auto& probe = probeObject.AddComponent<PhaseProbe>();
  probe.victim = &world.CreateObject("victim");
  // The victim is kept across scene loads so that its OnDestroy comes from the Destroy call and
  // not from the old scene being cleared away.
  world.DontDestroyOnLoad(*probe.victim);
  probe.victim->AddComponent<NotesDestroy>();
  // Gets Start and the first frame out of the way. The next Step adds 0.02 s, which is exactly one
  // fixed step.
  world.Step(0.02f);
  calls.clear();
  world.Step(0.02f);  // one fixed step
  // The end-of-frame wait resumes before the pending destruction is carried out, and the new scene
  // is built after that, although all three were asked for during Update.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"input", "FixedUpdate", "fixed-step wait", "Update", "next-frame wait", "animate",
                                      "LateUpdate", "render", "end-of-frame wait", "OnDestroy", "scene built"}));
}

// Systems that declare only some of the frame's hooks, and one asked for during another's
// animation step: each phase calls, in the order the systems were first asked for, those whose
// class declares its hook, a system made during a phase included.
struct AnimatesOnly : WorldSystem {
  void OnAnimate() override { gCalls->push_back("A.animate"); }
};
// Overrides nothing itself, yet an inherited hook counts as declared, which is why A.animate is
// expected twice in each frame.
struct AnimatesLikeItsBase : AnimatesOnly {};
struct InputAndRender : WorldSystem {
  void OnInput() override { gCalls->push_back("B.input"); }
  void OnRender() override { gCalls->push_back("B.render"); }
};
// Asked for first but expected to leave no entry in any phase.
struct NoHooks : WorldSystem {};
struct MadeWhileAnimating : WorldSystem {
  void OnInput() override { gCalls->push_back("D.input"); }
  void OnAnimate() override { gCalls->push_back("D.animate"); }
};
struct MakesAnotherWhileAnimating : WorldSystem {
  void OnAnimate() override {
    gCalls->push_back("C.animate");
    // Runs every frame, but only the first call makes the system; later ones find it there, so
    // D.animate still appears once per frame.
    World::Current().GetSystem<MadeWhileAnimating>();
  }
};

TEST_F(WorldTest, EachPhaseCallsTheSystemsThatDeclareItsHookInTheirOrder) {
  World world;
  world.GetSystem<NoHooks>();
  world.GetSystem<InputAndRender>();
  world.GetSystem<AnimatesOnly>();
  world.GetSystem<MakesAnotherWhileAnimating>();
  world.GetSystem<AnimatesLikeItsBase>();
  world.Step(1.f / 60);
  // D.input is absent because the input phase was over before D was made. D.animate is present
  // because D joined while the animation phase was still going through its systems.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"B.input", "A.animate", "C.animate", "A.animate", "D.animate", "B.render"}));
  calls.clear();
  world.Step(1.f / 60);
  // D now takes part in input too, after B, since it was the last to be asked for.
  EXPECT_EQ(calls, (std::vector<std::string>{"B.input", "D.input", "A.animate", "C.animate", "A.animate", "D.animate",
                                             "B.render"}));
}

TEST_F(WorldTest, ComponentOnInactiveParentAwakesOnlyWhenActivated) {
  World world;
  GameObject& parent = world.CreateObject("p");
  parent.SetActive(false);
  // The child is not switched off itself; only its parent keeps it inactive.
  GameObject& child = world.CreateObject("c", &parent.transform());
  child.AddComponent<Lifecycle>();
  EXPECT_TRUE(calls.empty());
  parent.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(WorldTest, DestroyedObjectStaysItsParentsChildUntilTheEndOfTheFrame) {
  World world;
  GameObject& parent = world.CreateObject("p");
  GameObject& child = world.CreateObject("c", &parent.transform());
  child.AddComponent<Lifecycle>();
  Handle<GameObject> handle(&child);
  Handle<Lifecycle> componentHandle(child.GetComponent<Lifecycle>());

  world.Destroy(&child);
  // Destroy only marks the object: until the Step below finishes, the handle still resolves and
  // the parent still counts the child.
  EXPECT_EQ(parent.transform().ChildCount(), 1);
  EXPECT_TRUE(handle);
  EXPECT_TRUE(child.IsDestroyPending());
  world.Step(1.f / 60);
  // From here the child reference dangles, so only the parent, the handles and the recorded calls
  // may be read.
  EXPECT_EQ(parent.transform().ChildCount(), 0);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(calls.back(), "c.OnDestroy");
}

TEST_F(WorldTest, DestroyingAParentDestroysItsChildren) {
  World world;
  GameObject& parent = world.CreateObject("p");
  GameObject& child = world.CreateObject("c", &parent.transform());
  Handle<GameObject> handle(&child);
  world.Destroy(&parent);
  world.Step(1.f / 60);
  EXPECT_FALSE(handle);
  // The handle shows that the child is gone; the zero count shows that the parent went as well and
  // nothing was left behind.
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(WorldTest, RecycleEmptiesOldHandlesButKeepsTheObject) {
  World world;
  GameObject& o = world.CreateObject("pooled");
  auto& c = o.AddComponent<Lifecycle>();
  Handle<GameObject> before(&o);
  Handle<Lifecycle> componentBefore(&c);
  o.Recycle();
  EXPECT_FALSE(before);
  EXPECT_FALSE(componentBefore);
  // A handle made afterwards from the same address works, so Recycle ends the old identity without
  // moving or replacing the object. Handles kept from an earlier use of a pooled object therefore
  // cannot reach its next use.
  EXPECT_TRUE(Handle<GameObject>(&o));
}

TEST_F(WorldTest, RecyclingAnObjectMarkedForDestructionStillDestroysIt) {
  for (bool componentOnly : {false, true}) {
    World world;
    GameObject& o = world.CreateObject("pooled");
    auto& c = o.AddComponent<Lifecycle>();
    if (componentOnly) {
      // Marks just the component, so the object must survive the Step and merely lose it; the
      // other pass marks the whole object.
      world.Destroy(&c);
    } else {
      world.Destroy(&o);
    }
    o.Recycle();
    world.Step(1.f / 60);
    EXPECT_EQ(calls.back(), "pooled.OnDestroy") << (componentOnly ? "component" : "object");
    // One object remains when only its component was marked, none when the object itself was.
    EXPECT_EQ(world.ObjectCount(), componentOnly ? 1u : 0u);
    if (componentOnly) {
      EXPECT_TRUE(o.Components().empty());
    }
    calls.clear();
  }
}

TEST_F(WorldTest, AnObjectRecycledBeforeItsFirstFrameStillStarts) {
  World world;
  GameObject& o = world.CreateObject("pooled");
  auto& c = o.AddComponent<Lifecycle>();
  // Recycled while its Start is still pending. The pending Start must not be lost along with the
  // old handles.
  o.Recycle();
  world.Step(1.f / 60);
  EXPECT_EQ(calls.back(), "pooled.Start");
  EXPECT_EQ(c.updates, 1);
}

TEST_F(WorldTest, FixedStepsFollowTheAccumulatedFrameTime) {
  struct Case {
    std::vector<float> frames;
    int steps;
  };
  // The fixed step is 0.02 s and the remainder carries over: two frames of 0.01 give one step, and
  // 0.05 gives two with 0.01 left. Three frames of 1/60 also add up to 0.05, and sixty make one
  // second, so 50 steps. The last case keeps 1/3 s of its full second, and 0.333 / 0.02 is 16
  // whole steps.
  const std::vector<Case> cases = {
      {{0.01f}, 0},
      {{0.01f, 0.01f}, 1},
      {{0.02f}, 1},
      {{0.05f}, 2},
      {{1.f / 60, 1.f / 60, 1.f / 60}, 2},
      {std::vector<float>(60, 1.f / 60), 50},
      {{1.f}, 16},  // a long frame is cut to a third of a second
  };
  for (const auto& c : cases) {
    World world;
    auto& l = world.CreateObject("a").AddComponent<Lifecycle>();
    // A zero-length frame adds nothing to the accumulated time, so the counts below come from the
    // listed frames alone.
    world.Step(0.f);  // Start; fixed updates begin after it
    for (float dt : c.frames) world.Step(dt);
    EXPECT_EQ(l.fixedUpdates, c.steps) << c.frames.size() << " frames of " << c.frames[0];
  }
}

// Writes its name to `order` at each fixed step, and can wake another one from there.
class Stepper : public Component {
 public:
  void FixedUpdate() override {
    // Noted before waking the other one, so the list gives the order in which the steps really
    // ran.
    if (order) order->push_back(gameObject().Name());
    if (wakes) wakes->WakeFixedUpdate();
  }
  std::vector<std::string>* order = nullptr;
  Stepper* wakes = nullptr;
};

TEST_F(WorldTest, ASleepingComponentMissesFixedStepsUntilWokenAndThenKeepsItsPlace) {
  World world;
  std::vector<std::string> order;
  std::vector<Stepper*> steppers;
  for (const char* name : {"a", "b", "c"}) {
    steppers.push_back(&world.CreateObject(name).AddComponent<Stepper>());
    steppers.back()->order = &order;
  }
  world.Step(0.f);
  // The middle and the last of the three are put to sleep, so that one can later be woken during a
  // step and the other between steps.
  steppers[1]->SleepFixedUpdate();
  steppers[2]->SleepFixedUpdate();
  world.Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  order.clear();
  steppers[0]->wakes = steppers[2];  // woken by an earlier one: still runs in the same step
  world.Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
  order.clear();
  steppers[1]->WakeFixedUpdate();
  world.Step(0.02f);
  // b returns between a and c rather than at the end. The first stepper still wakes c in this
  // step, though c is awake already, and c must run just once.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"})) << "creation order";
}

// Notes its Update and shows or hides other objects from it.
class Toggler : public Component {
 public:
  void Update() override {
    // Noted before the changes are made, so an object's own entry does not depend on what it shows
    // or hides.
    if (order) order->push_back(gameObject().Name());
    for (GameObject* o : show) o->SetActive(true);
    for (GameObject* o : hide) o->SetActive(false);
    // Emptied after use, so each request acts in one frame only and the frame after it shows the
    // settled order.
    show.clear();
    hide.clear();
  }
  std::vector<std::string>* order = nullptr;
  std::vector<GameObject*> show;
  std::vector<GameObject*> hide;
};

TEST_F(WorldTest, ObjectsShownOrHiddenDuringUpdateAreCalledByCreationOrderFromThen) {
  World world;
  std::vector<std::string> order;
  std::vector<Toggler*> t;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    t.push_back(&world.CreateObject(name).AddComponent<Toggler>());
    t.back()->order = &order;
  }
  world.Step(1.f / 60);
  // With a and e hidden, the frame in which c acts begins with b, c and d.
  t[0]->gameObject().SetActive(false);
  t[4]->gameObject().SetActive(false);
  world.Step(1.f / 60);
  order.clear();
  // c shows a (created before it: from the next frame) and e (after it: this frame), and hides
  // d before d's turn.
  t[2]->show = {&t[0]->gameObject(), &t[4]->gameObject()};
  t[2]->hide = {&t[3]->gameObject()};
  world.Step(1.f / 60);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "e"}));
  order.clear();
  world.Step(1.f / 60);
  // Now a takes its turn ahead of b, by creation order and not by when it was shown; d stays
  // hidden.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "e"}));
}

TEST_F(WorldTest, FindObjectOfTypeSeesOnlyActiveObjects) {
  World world;
  GameObject& o = world.CreateObject("a");
  auto& c = o.AddComponent<Lifecycle>();
  EXPECT_EQ(world.FindObjectOfType<Lifecycle>(), &c);
  o.SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Lifecycle>(), nullptr);
  // Passing true includes inactive objects, so the hidden component is found again.
  EXPECT_EQ(world.FindObjectsOfType<Lifecycle>(true).size(), 1u);
}

TEST_F(WorldTest, SceneLoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
  World world;
  int built = 0;
  world.RegisterScene("Next", [&](World& w) {
    ++built;
    w.CreateObject("inNext");
  });
  GameObject& old = world.CreateObject("old");
  GameObject& keeper = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keeper);
  Handle<GameObject> oldHandle(&old);
  Handle<GameObject> keeperHandle(&keeper);

  world.LoadScene("Next");
  // LoadScene only files the request: nothing is built and the old object is still there until the
  // Step.
  EXPECT_EQ(built, 0);
  EXPECT_TRUE(oldHandle);
  world.Step(1.f / 60);
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(oldHandle);
  EXPECT_TRUE(keeperHandle);
  EXPECT_EQ(world.ActiveScene().Name(), "Next");
  // The builder's objects are in place by the time Step returns.
  EXPECT_NE(world.FindObject("inNext"), nullptr);
}

TEST_F(WorldTest, SceneChangeListenersHearTheBuiltSceneWhileTheirOwnerLives) {
  World world;
  world.RegisterScene("Map", [](World& w) { w.CreateObject("map"); });
  world.RegisterScene("Play", [](World&) {});
  GameObject& keeper = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keeper);
  GameObject& leaving = world.CreateObject("leaving");
  // A bare Component is enough here, since the owner serves only to bound the listener's life.
  Component& lasting = keeper.AddComponent<Component>();
  Component& dropped = leaving.AddComponent<Component>();
  std::vector<std::string> heard;
  // The suffix records whether the map object exists at the moment of the call. It is expected for
  // Map, so the scene is built before listeners hear of it, and not for Play, so the objects of
  // the scene that was left are gone by then.
  world.AddActiveSceneChangedListener(
      lasting, [&](const Scene& scene) { heard.push_back(scene.Name() + (world.FindObject("map") ? "+map" : "")); });
  world.AddActiveSceneChangedListener(dropped, [&](const Scene& scene) { heard.push_back("dropped:" + scene.Name()); });
  world.LoadScene("Map");
  world.Step(1.f / 60);
  world.LoadScene("Play");
  world.Step(1.f / 60);
  // The second listener's owner went with the scene that was left, before the new one was told.
  EXPECT_EQ(heard, (std::vector<std::string>{"Map+map", "Play"}));
}

TEST_F(WorldTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  World world;
  world.RegisterScene("Main", [](World& w) { w.CreateObject("main"); });
  auto op = world.LoadSceneAsync("Main");
  // Has to be cleared before the first Step, or the load could activate in the frames that follow.
  op->allowSceneActivation = false;
  world.RunFrames(5);
  // Five frames pass and the load still waits at 0.9 with nothing built; once allowed, a single
  // Step completes it.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.FindObject("main"), nullptr);
  op->allowSceneActivation = true;
  world.Step(1.f / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_NE(world.FindObject("main"), nullptr);
}

TEST_F(WorldTest, TransformsComposeThroughTheHierarchy) {
  World world;
  GameObject& parent = world.CreateObject("p");
  parent.transform().SetLocalPosition({1.f, 2.f, 0.f});
  parent.transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
  parent.transform().SetLocalScale({2.f, 2.f, 1.f});
  GameObject& child = world.CreateObject("c", &parent.transform());
  child.transform().SetLocalPosition({1.f, 0.f, 0.f});
  // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved
  // by (1, 2) to (1, 4).
  Vector3 p = child.transform().Position();
  EXPECT_NEAR(p.x, 1.f, 1e-5f);
  EXPECT_NEAR(p.y, 4.f, 1e-5f);
  // Setting a world position runs the same steps backwards: (5, 2) less (1, 2) is (4, 0), turned
  // back it is (0, -4), and divided by 2 the local position is (0, -2).
  child.transform().SetPosition({5.f, 2.f, 0.f});
  Vector3 back = child.transform().Position();
  EXPECT_NEAR(back.x, 5.f, 1e-5f);
  EXPECT_NEAR(back.y, 2.f, 1e-5f);

  // Leaving the parent keeps the world position, so with no parent the local x becomes 5.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().LocalPosition().x, 5.f, 1e-5f);
  EXPECT_EQ(parent.transform().ChildCount(), 0);
}

// The full step between a transform's space and its parent's: scale, turn about the view axis,
// move. A transform neither turned nor scaled skips to the move; it must give these very bits.
Vector2 TurnedBy(Vector2 v, float degrees) {
  // With no turn the vector is returned as it is, so no multiplication or addition touches its
  // bits.
  if (degrees == 0.f) return v;
  const float r = degrees * mathf::kDeg2Rad;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}
// Climbs from the transform to its root, each pass taking the point from one space to its
// parent's. Scale has to come before the turn and the move last; z is scaled and moved but never
// turned.
Vector3 FullTransformPoint(const Transform& t, Vector3 p) {
  for (const Transform* at = &t; at; at = at->Parent()) {
    const Vector3 s = at->LocalScale();
    const Vector3 pos = at->LocalPosition();
    const Vector2 turned = TurnedBy({p.x * s.x, p.y * s.y}, at->LocalEulerAngles().z);
    p = {turned.x + pos.x, turned.y + pos.y, p.z * s.z + pos.z};
  }
  return p;
}
// Recurses to the root first, so the outermost transform is undone first. Each level then reverses
// the forward order: take off the move, turn by the negated angle, divide by the scale.
Vector3 FullInverseTransformPoint(const Transform& t, Vector3 p) {
  if (t.Parent()) p = FullInverseTransformPoint(*t.Parent(), p);
  const Vector3 s = t.LocalScale();
  const Vector3 pos = t.LocalPosition();
  const Vector2 turned = TurnedBy({p.x - pos.x, p.y - pos.y}, -t.LocalEulerAngles().z);
  // An axis scaled to zero has no inverse; it gives 0 instead of an infinity or NaN.
  auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
  return {div(turned.x, s.x), div(turned.y, s.y), div(p.z - pos.z, s.z)};
}

TEST_F(WorldTest, PointsMapThroughPlainAndTurnedOrScaledParentsAsTheFullStepWould) {
  World world;
  GameObject& root = world.CreateObject("root");
  GameObject& middle = world.CreateObject("middle", &root.transform());
  GameObject& leaf = world.CreateObject("leaf", &middle.transform());
  root.transform().SetLocalPosition({0.3f, -1.7f, 0.1f});
  middle.transform().SetLocalPosition({-2.9f, 0.55f, -0.2f});
  leaf.transform().SetLocalPosition({0.07f, 3.1f, 0.f});
  GameObject& other = world.CreateObject("other");
  // Uneven on purpose: to keep a world scale of 1 under this parent, the leaf needs a local scale
  // of 2 by 4.
  other.transform().SetLocalScale({0.5f, 0.25f, 1.f});
  // The changes build on one another, since each runs on the state the previous one left.
  // Transforms thus go from plain to scaled or turned and back again, and reordering the entries
  // changes what is tested.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"all plain", [] {}},
      {"middle scaled",
       [&] {
         middle.transform().SetLocalScale({2.f, 3.f, 1.f});
       }},
      {"middle unscaled again", [&] { middle.transform().SetLocalScale(Vector3::One()); }},
      {"root turned",
       [&] {
         root.transform().SetLocalEulerAngles({0.f, 0.f, 30.f});
       }},
      {"root turned back",
       [&] {
         root.transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
       }},
      {"leaf turned off the view axis only",
       [&] {
         // The reference functions read just the z angle, so this turn must leave the mapped
         // points as they were.
         leaf.transform().SetLocalEulerAngles({45.f, 10.f, 0.f});
       }},
      {"leaf's scale set by a move under a scaled parent", [&] { leaf.transform().SetParent(&other.transform()); }},
      {"leaf back, its world scale kept", [&] { leaf.transform().SetParent(&middle.transform()); }},
      {"leaf turned in the world",
       [&] {
         leaf.transform().SetEulerAngles({0.f, 0.f, 12.f});
       }},
      {"leaf plain again",
       [&] {
         leaf.transform().SetLocalScale(Vector3::One());
         leaf.transform().SetLocalEulerAngles({});
       }},
  };
  const Vector3 point{0.1f, -3.7f, 0.25f};
  for (const auto& [name, change] : changes) {
    change();
    // All three are checked after each change, because a change to an ancestor also alters how the
    // points of its descendants map.
    for (const GameObject* o : {&root, &middle, &leaf}) {
      const Transform& t = o->transform();
      EXPECT_EQ(t.TransformPoint(point), FullTransformPoint(t, point)) << name << ", " << o->Name();
      EXPECT_EQ(t.InverseTransformPoint(point), FullInverseTransformPoint(t, point)) << name << ", " << o->Name();
    }
  }
}

TEST_F(WorldTest, SiblingOrderAndFind) {
  World world;
  GameObject& root = world.CreateObject("root");
  world.CreateObject("a", &root.transform());
  GameObject& b = world.CreateObject("b", &root.transform());
  world.CreateObject("deep", &b.transform());
  // b was created after a, so only this call can put it at index 0.
  b.transform().SetAsFirstSibling();
  EXPECT_EQ(root.transform().GetChild(0)->gameObject().Name(), "b");
  EXPECT_EQ(b.transform().SiblingIndex(), 0);
  ASSERT_NE(root.transform().Find("b/deep"), nullptr);
  // The path is followed child by child: deep exists, but under b, so looking for it under a finds
  // nothing.
  EXPECT_EQ(root.transform().Find("a/deep"), nullptr);
}

}  // namespace
