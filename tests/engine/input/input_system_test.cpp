/*
 * Sends pointer, key and text events to the input system and checks which components hear which
 * callbacks, and in what order. A rig holds a world with a camera and a journal that its recorders
 * share, so the order of events across different objects is kept. Tests place colliders with
 * recorders on them, then either act through TestPointer in world coordinates or push raw screen
 * events and step the world themselves. Pushed events take effect only in the next Step, so
 * several can be made to fall in one frame.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/test_pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "<object>:<event>" for every pointer callback it gets.
class Recorder : public Component {
 public:
  explicit Recorder(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void OnMouseDown() override { Write("down"); }
  void OnMouseUp() override { Write("up"); }
  void OnMouseUpAsButton() override { Write("button"); }
  void OnMouseEnter() override { Write("enter"); }
  void OnMouseOver() override { Write("over"); }
  void OnMouseExit() override { Write("exit"); }
  void OnMouseDrag() override { Write("drag"); }

 private:
  void Write(const char* event) { journal_->push_back(gameObject().Name() + ":" + event); }
  std::shared_ptr<Journal> journal_;
};

// A world with a main camera at the origin (540 x 960 screen, 5 units half height).
struct Rig {
  // The world is declared further down, but members are constructed before this body runs, so it
  // is ready to use here.
  Rig() {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.transform().SetPosition({0.f, 0.f, -10.f});
    cam.AddComponent<Camera>();
  }

  GameObject& Target(const std::string& name, Vector2 at, Vector2 size = {1.f, 1.f}) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(Vector3{at.x, at.y, 0.f});
    // The size is centred on the position, so the default target reaches 0.5 units to each side.
    o.AddComponent<BoxCollider2D>().size = size;
    o.AddComponent<Recorder>(journal);
    return o;
  }

  // Only the events a test is about, in the order they came.
  Journal Only(std::initializer_list<const char*> events) const {
    Journal kept;
    for (const std::string& line : *journal) {
      for (const char* e : events) {
        // Compares the whole text after the first colon, so "a:up" matches "up" only. An object
        // name with a colon in it would break this.
        if (line.substr(line.find(':') + 1) == e) kept.push_back(line);
      }
    }
    return kept;
  }

  InputSystem& Input() { return world.GetSystem<InputSystem>(); }

  World world;
  // Destroyed before the world, as it is declared after it. The recorders share ownership, so the
  // list still lives while the world takes them down.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// Inheriting the rig gives each test its own world, camera and journal.
class InputSystemTest : public ::testing::Test, public Rig {};

TEST_F(InputSystemTest, ReleaseCountsAsButtonOnlyOverThePressedCollider) {
  struct Case {
    const char* name;
    Vector2 releaseAt;
    Journal expected;
  };
  // The press is at the centre of a each time. The point (0.2, -0.1) is still within its half size
  // of 0.5, while (2, 0) is the centre of b. The release goes to the pressed object wherever it
  // happens, and b hears none of it.
  const Case cases[] = {
      {"same collider", {0.2f, -0.1f}, {"a:down", "a:up", "a:button"}},
      {"another collider", {2.f, 0.f}, {"a:down", "a:up"}},
      {"empty space", {0.f, 3.f}, {"a:down", "a:up"}},
  };
  Target("a", {0.f, 0.f});
  Target("b", {2.f, 0.f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two targets serve every case, so entries from the previous one must go.
    journal->clear();
    ASSERT_TRUE(TestPointer::Press(world, {0.f, 0.f}));
    ASSERT_TRUE(TestPointer::Release(world, c.releaseAt));
    EXPECT_EQ(Only({"down", "up", "button"}), c.expected);
  }
}

TEST_F(InputSystemTest, PressOutsideEveryColliderReachesNothing) {
  Target("a", {0.f, 0.f});
  ASSERT_TRUE(TestPointer::Press(world, {0.f, 0.6f}));  // just above the half height of 0.5
  // The release is over the collider, but it has no press to answer, so not even "up" is sent.
  ASSERT_TRUE(TestPointer::Release(world, {0.f, 0.f}));
  EXPECT_EQ(Only({"down", "up", "button"}), Journal{});
}

TEST_F(InputSystemTest, EveryComponentOfThePressedObjectHearsIt) {
  GameObject& a = Target("a", {0.f, 0.f});
  // Both recorders write the same object name, so every event is expected twice, and both hear the
  // press before either hears the button.
  a.AddComponent<Recorder>(journal);
  ASSERT_TRUE(TestPointer::Tap(world, {0.f, 0.f}));
  EXPECT_EQ(Only({"down", "button"}), (Journal{"a:down", "a:down", "a:button", "a:button"}));
}

TEST(InputSystemRouting, TopmostColliderTakesThePress) {
  struct Sorting {
    bool hasRenderer;
    const char* layer;
    int order;
  };
  struct Case {
    const char* name;
    Sorting first;  // created first
    Sorting second;
    const char* expected;
  };
  // The layer decides first, then the order within it, then later creation: Front at -3 beats
  // Default at 40. In each case that expects "first", creation order alone would pick "second", so
  // the tie-break cannot pass for the sorting rule.
  const Case cases[] = {
      {"higher order in the same layer", {true, "Default", 5}, {true, "Default", 1}, "first"},
      {"front layer beats a higher order", {true, "Front", -3}, {true, "Default", 40}, "first"},
      {"equal sorting: later creation", {true, "Front", 2}, {true, "Front", 2}, "second"},
      {"no renderers: later creation", {false, "", 0}, {false, "", 0}, "second"},
      {"no renderer sorts as Default 0", {false, "", 0}, {true, "Default", -1}, "first"},
      {"unknown layer sorts as Default", {true, "Nowhere", 3}, {true, "Default", 2}, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // Added before any renderer names it; "Nowhere" is never added and so stays unknown.
    SortingLayers::Add("Front");
    for (auto [name, sorting] : {std::pair{"first", c.first}, std::pair{"second", c.second}}) {
      GameObject& o = rig.Target(name, {0.f, 0.f});
      if (sorting.hasRenderer) {
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sortingLayerName = sorting.layer;
        r.sortingOrder = sorting.order;
      }
    }
    ASSERT_TRUE(TestPointer::Press(rig.world, {0.f, 0.f}));
    // The journal must hold this one press and no more, so the collider underneath hears nothing.
    EXPECT_EQ(rig.Only({"down"}), Journal{std::string(c.expected) + ":down"});
  }
}

TEST(InputSystemRouting, ObjectsThatCannotReceiveAreSkipped) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing and get the
    // world and object as arguments.
    void (*spoil)(World&, GameObject&);
  };
  const Case cases[] = {
      {"inactive object", [](World&, GameObject& o) { o.SetActive(false); }},
      {"inactive parent",
       [](World& w, GameObject& o) {
         // The object's own active flag stays on here; only the parent makes it inactive.
         GameObject& parent = w.CreateObject("parent");
         o.transform().SetParent(&parent.transform());
         parent.SetActive(false);
       }},
      {"disabled collider", [](World&, GameObject& o) { o.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
      {"object being destroyed", [](World& w, GameObject& o) { w.Destroy(&o); }},
      {"collider being destroyed", [](World& w, GameObject& o) { w.Destroy(o.GetComponent<BoxCollider2D>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // Created first at the same spot, so it would lose the press to the later one if that could
    // still receive it.
    rig.Target("below", {0.f, 0.f});
    GameObject& top = rig.Target("top", {0.f, 0.f});
    // Spoiled in the frame the press is applied, so a pending destruction is still pending.
    rig.Input().PushPointer({PointerPhase::Down, {270.f, 480.f}});
    c.spoil(rig.world, top);
    rig.world.Step(1.f / 60.f);
    // On the 540 x 960 screen (270, 480) is the centre, which the camera at the origin maps to (0,
    // 0), where both targets lie.
    rig.Input().PushPointer({PointerPhase::Up, {270.f, 480.f}});
    rig.world.Step(1.f / 60.f);
    EXPECT_EQ(rig.Only({"down", "up", "button"}), (Journal{"below:down", "below:up", "below:button"}));
  }
}

// Deactivates its own object when pressed: the components after it must not hear the press.
class Hider : public Component {
 public:
  void OnMouseDown() override { gameObject().SetActive(false); }
};

TEST_F(InputSystemTest, HandlerThatHidesItsObjectStopsTheRest) {
  GameObject& a = world.CreateObject("a");
  a.AddComponent<BoxCollider2D>();
  // Placed ahead of the recorder because components hear an event in the order they were added.
  a.AddComponent<Hider>();
  a.AddComponent<Recorder>(journal);
  ASSERT_TRUE(TestPointer::Tap(world, {0.f, 0.f}));
  EXPECT_EQ(Only({"down", "up", "button"}), Journal{});
}

TEST_F(InputSystemTest, HoverEntersStaysAndExits) {
  Target("a", {0.f, 0.f});
  Target("b", {2.f, 0.f});
  ASSERT_TRUE(TestPointer::Move(world, {0.f, 0.f}));
  world.Step(1.f / 60.f);  // no event: still over a
  ASSERT_TRUE(TestPointer::Move(world, {2.f, 0.f}));
  ASSERT_TRUE(TestPointer::Move(world, {0.f, 4.f}));
  world.Step(1.f / 60.f);
  // The first move gives enter and over, and the frame without events gives over again. Moving to
  // b ends a before b begins, and b is over in that same frame. Leaving for empty space gives a
  // single exit, and the last frame gives nothing.
  EXPECT_EQ(*journal, (Journal{"a:enter", "a:over", "a:over", "a:exit", "b:enter", "b:over", "b:exit"}));
}

TEST_F(InputSystemTest, DragEveryFrameWhileHeldAfterThePressFrame) {
  Target("a", {0.f, 0.f});
  ASSERT_TRUE(TestPointer::Press(world, {0.f, 0.f}));
  ASSERT_TRUE(TestPointer::Move(world, {0.f, 3.f}));  // off the collider: still the pressed object
  world.Step(1.f / 60.f);
  ASSERT_TRUE(TestPointer::Release(world, {0.f, 3.f}));
  world.Step(1.f / 60.f);
  // No drag comes in the press frame or the release frame, so the two drags are from the move and
  // the idle frame. The release was away from the collider, so no button follows.
  EXPECT_EQ(Only({"down", "drag", "up", "button"}), (Journal{"a:down", "a:drag", "a:drag", "a:up"}));
}

// Consumes the Down events it is told to and writes down all it sees.
class FakeInterceptor : public PointerInterceptor {
 public:
  bool InterceptPointer(const PointerEvent& event) override {
    // Noted before the answer is given, so events it declines are listed too.
    seen.push_back(event.phase);
    return event.phase == PointerPhase::Down ? consumeDown : consumeOthers;
  }
  bool consumeDown = false;
  bool consumeOthers = false;
  std::vector<PointerPhase> seen;
};

TEST_F(InputSystemTest, InterceptorThatConsumesAPressKeepsItsWholePress) {
  Target("a", {0.f, 0.f});
  FakeInterceptor ui;
  ui.consumeDown = true;
  // The system is handed the address of a local, and the fixture's world outlives it, which is why
  // the test ends by setting the interceptor back to null.
  Input().SetInterceptor(&ui);
  ASSERT_TRUE(TestPointer::Press(world, {0.f, 0.f}));
  ASSERT_TRUE(TestPointer::Move(world, {0.1f, 0.f}));
  ASSERT_TRUE(TestPointer::Release(world, {0.f, 0.f}));
  // The whole journal is compared, so hover callbacks are held back as well. The interceptor
  // declined the move and the release; having consumed the press was enough to keep both from the
  // collider.
  EXPECT_EQ(*journal, Journal{});
  EXPECT_EQ(ui.seen, (std::vector{PointerPhase::Down, PointerPhase::Move, PointerPhase::Up}));
  EXPECT_TRUE(Input().GetMouseButtonUp(0));  // the raw pointer state is everyone's
  Input().SetInterceptor(nullptr);
}

TEST_F(InputSystemTest, PressTheInterceptorDeclinesEndsAtTheCollider) {
  Target("a", {0.f, 0.f});
  FakeInterceptor ui;
  ui.consumeOthers = true;  // claims the release, but the press was the collider's
  Input().SetInterceptor(&ui);
  ASSERT_TRUE(TestPointer::Tap(world, {0.f, 0.f}));
  EXPECT_EQ(Only({"down", "up", "button"}), (Journal{"a:down", "a:up", "a:button"}));
  EXPECT_EQ(ui.seen, (std::vector{PointerPhase::Down, PointerPhase::Up}));
  Input().SetInterceptor(nullptr);
}

TEST_F(InputSystemTest, EventsApplyInTheNextFrameInOrder) {
  Input().PushKey(Key::Escape, true);
  Input().PushPointer({PointerPhase::Down, {10.f, 20.f}});
  Input().PushText("a");
  Input().PushText("b");
  // Pushing only queues: nothing can be read until a Step applies it.
  EXPECT_FALSE(Input().GetKeyDown(Key::Escape));
  world.Step(1.f / 60.f);
  EXPECT_TRUE(Input().GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input().GetKey(Key::Escape));
  EXPECT_TRUE(Input().GetMouseButtonDown(0));
  EXPECT_FALSE(Input().GetMouseButtonDown(1));
  // The position is the pushed screen point itself, not converted to world units.
  EXPECT_EQ(Input().MousePosition(), (Vector2{10.f, 20.f}));
  // Text pushed in one frame is joined in order; the frame after, the string is empty again.
  EXPECT_EQ(Input().InputString(), "ab");

  Input().PushKey(Key::Escape, true);  // a repeat while held
  world.Step(1.f / 60.f);
  EXPECT_FALSE(Input().GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input().GetKey(Key::Escape));
  EXPECT_TRUE(Input().GetMouseButton(0));
  EXPECT_FALSE(Input().GetMouseButtonDown(0));
  EXPECT_EQ(Input().InputString(), "");

  Input().PushKey(Key::Escape, false);
  Input().PushPointer({PointerPhase::Up, {12.f, 20.f}});
  world.Step(1.f / 60.f);
  EXPECT_TRUE(Input().GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input().GetKey(Key::Escape));
  EXPECT_TRUE(Input().GetMouseButtonUp(0));
  EXPECT_FALSE(Input().GetMouseButton(0));

  // A frame with no events ends the release flags, which hold for one frame only.
  world.Step(1.f / 60.f);
  EXPECT_FALSE(Input().GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input().GetMouseButtonUp(0));
}

TEST_F(InputSystemTest, PressAndReleaseInOneFrameStillMakeATap) {
  // The pointer was never over "a" before: it arrives, presses and releases within one frame, as
  // a touch or a touchpad tap does. It is over "a" before the press, and over it once a frame.
  Target("a", {0.f, 0.f});
  Target("b", {2.f, 0.f});
  // Starts the pointer over b, so that the later jump must also produce an exit there; clearing
  // the journal then drops what this move wrote.
  ASSERT_TRUE(TestPointer::Move(world, {2.f, 0.f}));
  journal->clear();
  Input().PushPointer({PointerPhase::Move, {270.f, 480.f}});
  Input().PushPointer({PointerPhase::Down, {270.f, 480.f}});
  Input().PushPointer({PointerPhase::Up, {270.f, 480.f}});
  world.Step(1.f / 60.f);
  // Both edges are reported for the one frame, while the held state already reads as released.
  EXPECT_TRUE(Input().GetMouseButtonDown(0));
  EXPECT_TRUE(Input().GetMouseButtonUp(0));
  EXPECT_FALSE(Input().GetMouseButton(0));
  EXPECT_EQ(*journal, (Journal{"b:exit", "a:enter", "a:over", "a:down", "a:up", "a:button"}));
  world.Step(1.f / 60.f);
  EXPECT_EQ(journal->back(), "a:over") << "the next frame is over it once more";
}

TEST(TestPointerTest, WithoutACameraNothingIsSent) {
  World world;
  LogCapture log;
  // Nothing can be aimed at without an active camera, so the tap reports failure and logs why
  // instead of sending events.
  EXPECT_FALSE(TestPointer::Tap(world, {0.f, 0.f}));
  EXPECT_TRUE(log.Contains("no active camera"));
  EXPECT_FALSE(world.GetSystem<InputSystem>().GetMouseButton(0));
}

}  // namespace
}  // namespace engine
