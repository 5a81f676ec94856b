/*
 * Drives a ScrollRect through its pointer handlers, setters and world steps, and reads the outcome
 * from the anchored position of its content. ListRig builds the same vertical list for every test,
 * with the movement type as the only choice. Content 900 high in a view 300 high can travel 600,
 * so y = 0 shows the top of the list and y = 600 its end; most expected values follow from that
 * range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A vertical list: a 200 x 300 view in the middle of a 540 x 960 screen (pixels 220..320 by
// 330..630) holding content 900 high whose top starts at the view's top.
struct ListRig {
  // Members are initialised in the order they are declared, and each one here uses those above it,
  // so the world must stay first and the view must come before the content and the scroll.
  World world;
  Canvas& canvas = testing::AddCanvas(world, "Canvas");
  RectTransform& view = testing::AddRect(world, "Scroll View", &canvas.transform(), {.sizeDelta = {200.f, 300.f}});
  RectTransform& content = testing::AddRect(
      world, "Content", &view.transform(),
      {.anchorMin = {0.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {0.5f, 1.f}, .sizeDelta = {0.f, 900.f}});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  int changes = 0;

  explicit ListRig(ScrollRect::MovementType movement) {
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.movementType = movement;
    // The listener keeps a pointer to this rig, so a rig must not be copied or moved once it is
    // built.
    scroll.onValueChanged.AddListener([this](Vector2) { ++changes; });
    // Runs after all the settings, so the first update already sees the content and the movement
    // type.
    world.Step(kFrame);
  }
  // Drags from the view's centre by `dy` pixels in one move.
  void Drag(float dy) {
    PointerEventData event;
    event.position = {270.f, 480.f};
    // Both calls get the press position, and only the later OnDrag sees the moved one, so the
    // whole distance arrives at once. The drag is left open; a test that wants the release calls
    // OnEndDrag itself.
    scroll.OnInitializePotentialDrag(event);
    scroll.OnBeginDrag(event);
    event.position.y += dy;
    scroll.OnDrag(event);
  }
  float Y() const { return content.AnchoredPosition().y; }
};

TEST(ScrollRect, ClampedMovementStopsAtTheEdges) {
  struct Case {
    float drag;
    float expectedY;
  };
  // A drag of 250 stays in range, 1000 is cut to 600 and -200 to 0. Each case has its own rig, and
  // the value is checked again 30 frames after release to show that nothing drifts.
  for (const Case& c : {Case{250.f, 250.f}, Case{1000.f, 600.f}, Case{-200.f, 0.f}}) {
    ListRig rig(ScrollRect::MovementType::Clamped);
    rig.Drag(c.drag);
    EXPECT_NEAR(rig.Y(), c.expectedY, 1e-3f) << "drag " << c.drag;
    rig.scroll.OnEndDrag({});
    rig.world.RunFrames(30, kFrame);
    EXPECT_NEAR(rig.Y(), c.expectedY, 1e-3f) << "drag " << c.drag;
  }
}

TEST(ScrollRect, ElasticMovementOvershootsLessAndSpringsBack) {
  ListRig rig(ScrollRect::MovementType::Elastic);
  rig.Drag(1000.f);  // 400 past the bottom edge shows as 126.9 past it
  EXPECT_NEAR(rig.Y(), 600.f + 126.923f, 1e-2f);

  rig.scroll.OnEndDrag({});
  // The minimum over all frames is kept because a dip below 600 that recovered in time would not
  // show in the final position.
  float lowest = rig.Y();
  for (int frame = 0; frame < 120; ++frame) {
    rig.world.Step(kFrame);
    lowest = std::min(lowest, rig.Y());
  }
  EXPECT_NEAR(rig.Y(), 600.f, 1e-2f);
  EXPECT_GE(lowest, 600.f - 1e-3f) << "the spring never pulls past the edge";
  // Compared exactly: the spring must come to a full stop, not creep on at a tiny speed.
  EXPECT_EQ(rig.scroll.Velocity(), (Vector2{}));
  EXPECT_GT(rig.changes, 0);
}

TEST(ScrollRect, InertiaGlidesAndSlowsByTheDecelerationRate) {
  ListRig rig(ScrollRect::MovementType::Clamped);
  // Starts halfway, so neither edge affects the first frame.
  rig.content.SetAnchoredPosition({0.f, 300.f});
  rig.scroll.SetVelocity({0.f, 300.f});
  rig.world.Step(kFrame);

  const float kept = 300.f * std::pow(0.135f, kFrame);  // 290.15 px/s after one frame
  EXPECT_NEAR(rig.scroll.Velocity().y, kept, 1e-2f);
  // The slowed speed is the one that moves the content: 290.15 / 60 gives about 304.836. Moving
  // before slowing would give 305, well outside the tolerance.
  EXPECT_NEAR(rig.Y(), 300.f + kept * kFrame, 1e-3f);

  // About 295 remains to the edge, which this speed covers within four frames.
  rig.scroll.SetVelocity({0.f, 5000.f});
  rig.world.RunFrames(60, kFrame);
  EXPECT_NEAR(rig.Y(), 600.f, 1e-3f);  // clamped at the edge
}

TEST(ScrollRect, NormalizedPositionRunsFromBottomToTop) {
  struct Case {
    float normalized;
    float contentY;
  };
  ListRig rig(ScrollRect::MovementType::Clamped);
  // The content's y is (1 - normalized) * 600, so 0.25 gives 450. Reading the value back checks
  // the inverse too.
  for (const Case& c : {Case{1.f, 0.f}, Case{0.f, 600.f}, Case{0.25f, 450.f}, Case{0.5f, 300.f}}) {
    rig.scroll.SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(rig.Y(), c.contentY, 1e-3f) << c.normalized;
    EXPECT_NEAR(rig.scroll.VerticalNormalizedPosition(), c.normalized, 1e-5f);
  }
}

TEST(ScrollRect, DisabledAxisDoesNotMove) {
  ListRig rig(ScrollRect::MovementType::Clamped);
  // The rig has already switched the horizontal axis off, so now neither axis may move.
  rig.scroll.vertical = false;
  rig.Drag(250.f);
  EXPECT_EQ(rig.Y(), 0.f);
}

}  // namespace
}  // namespace engine
