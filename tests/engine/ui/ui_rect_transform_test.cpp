/*
 * Checks how anchors, pivot, anchored position and size delta become rectangles in canvas units
 * and in pixels, and that the result holds through screen resizes, reparenting, direct transform
 * moves and template copies. Each test builds its own World with a canvas and hangs rectangles
 * below it, then compares them with numbers worked out by hand or with a second route to the same
 * layout. Screen::SetResolution takes no World, so a test that needs a certain resolution sets it
 * before adding its canvas. Two table-driven suites hold the bulk of the cases, one for plain
 * placement and one for the order in which a template is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::ExpectRectNear;
using testing::RectPlacement;

struct Scaling {
  Vector2 referenceResolution;
  // At 0 the scale is screen width over reference width, at 1 it is screen height over reference
  // height. The table uses only these two ends, so no blend between them is covered.
  float match;
};

struct RectCase {
  // Becomes the suffix of the generated test name, so GoogleTest needs it to be unique within the
  // suite and free of spaces and punctuation.
  const char* name;
  int screenWidth;
  int screenHeight;
  // With nullopt no CanvasScaler is added and a canvas unit equals a pixel, which is why those
  // rows expect the same rectangle twice.
  std::optional<Scaling> scaler;
  RectPlacement layout;
  // Written as left, bottom, width, height, with y growing upwards from the bottom of the canvas.
  Rect canvasRect;
  Rect screenRect;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RectCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RectCase& c, std::ostream* os) {
  *os << c.name;
}

class RectLayout : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectLayout, ComputesCanvasAndScreenRects) {
  const RectCase& c = GetParam();
  World world;
  Screen::SetResolution(c.screenWidth, c.screenHeight);
  Canvas& canvas = AddCanvas(world, "Canvas");
  // The scaler gets all its settings before the canvases are updated, so the panel added
  // afterwards is measured against a canvas that already has its scaled size.
  if (c.scaler) {
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = c.scaler->referenceResolution;
    scaler.matchWidthOrHeight = c.scaler->match;
    Canvas::ForceUpdateCanvases(world);
  }
  RectTransform& rect = AddRect(world, "Panel", &canvas.transform(), c.layout);

  ExpectRectNear(rect.CanvasRect(), c.canvasRect);
  ExpectRectNear(rect.ScreenRect(), c.screenRect);
}

// StretchWithInsets: the size is 1080 - 40 = 1040 by 2340 - 60 = 2280, and the centre moves from
// (540, 1170) to (530, 1160), so the lower left corner is (10, 20). TopRightScaledToWidth: the
// scale is 540 / 1080 = 0.5, the canvas 1080 x 1920 units, the pivot (1070, 1910) and the corner
// (970, 1860), which halves to (485, 930) in pixels. CentreScaledToHeight: the scale is 2340 /
// 1920 = 1.21875, so the canvas stays 1920 high but is only about 886.15 wide; the row relies on a
// placement defaulting to centred anchors and pivot.
INSTANTIATE_TEST_SUITE_P(
    Screens, RectLayout,
    ::testing::Values(
        RectCase{"FullStretch",
                 540,
                 960,
                 std::nullopt,
                 {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {0.f, 0.f}},
                 {0.f, 0.f, 540.f, 960.f},
                 {0.f, 0.f, 540.f, 960.f}},
        RectCase{"StretchWithInsets",
                 1080,
                 2340,
                 std::nullopt,
                 {.anchorMin = {0.f, 0.f},
                  .anchorMax = {1.f, 1.f},
                  .anchoredPosition = {-10.f, -10.f},
                  .sizeDelta = {-40.f, -60.f}},
                 {10.f, 20.f, 1040.f, 2280.f},
                 {10.f, 20.f, 1040.f, 2280.f}},
        RectCase{"TopRightCorner",
                 1920,
                 1080,
                 std::nullopt,
                 {.anchorMin = {1.f, 1.f},
                  .anchorMax = {1.f, 1.f},
                  .pivot = {1.f, 1.f},
                  .anchoredPosition = {-10.f, -10.f},
                  .sizeDelta = {100.f, 50.f}},
                 {1810.f, 1020.f, 100.f, 50.f},
                 {1810.f, 1020.f, 100.f, 50.f}},
        RectCase{"BottomStripStretchedAcross",
                 1920,
                 1080,
                 std::nullopt,
                 {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 0.f}, .pivot = {0.5f, 0.f}, .sizeDelta = {-20.f, 150.f}},
                 {10.f, 0.f, 1900.f, 150.f},
                 {10.f, 0.f, 1900.f, 150.f}},
        RectCase{"SafeAreaAnchors",
                 1080,
                 2340,
                 std::nullopt,
                 {.anchorMin = {0.f, 80.f / 2340.f}, .anchorMax = {1.f, 2260.f / 2340.f}, .sizeDelta = {0.f, 0.f}},
                 {0.f, 80.f, 1080.f, 2180.f},
                 {0.f, 80.f, 1080.f, 2180.f}},
        RectCase{"TopRightScaledToWidth",
                 540,
                 960,
                 Scaling{{1080.f, 1920.f}, 0.f},
                 {.anchorMin = {1.f, 1.f},
                  .anchorMax = {1.f, 1.f},
                  .pivot = {1.f, 1.f},
                  .anchoredPosition = {-10.f, -10.f},
                  .sizeDelta = {100.f, 50.f}},
                 {970.f, 1860.f, 100.f, 50.f},
                 {485.f, 930.f, 50.f, 25.f}},
        RectCase{"CentreScaledToHeight",
                 1080,
                 2340,
                 Scaling{{1080.f, 1920.f}, 1.f},
                 {.anchoredPosition = {0.f, 100.f}, .sizeDelta = {200.f, 100.f}},
                 {1080.f / 1.21875f / 2.f - 100.f, 1010.f, 200.f, 100.f},
                 {418.125f, 1230.9375f, 243.75f, 121.875f}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

// A resize has to pass through two levels: the canvas resizes the panel, and the panel's new
// corner carries the child. One world step must be enough for both.
TEST(RectTransform, ChildFollowsItsAnchorsWhenTheScreenIsResized) {
  World world;
  Screen::SetResolution(1080, 2340);
  Canvas& canvas = AddCanvas(world, "Canvas");
  RectTransform& panel = AddRect(world, "Panel", &canvas.transform(),
                                 {.anchorMin = {0.f, 0.f},
                                  .anchorMax = {1.f, 1.f},
                                  .anchoredPosition = {-10.f, -10.f},
                                  .sizeDelta = {-40.f, -60.f}});
  RectTransform& corner =
      AddRect(world, "Corner", &panel.transform(),
              {.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {1.f, 1.f}, .sizeDelta = {10.f, 10.f}});
  // The panel covers (10, 20) to (1050, 2300). The child's pivot is its own top right corner and
  // sits on that point, so its rectangle starts 10 lower and 10 further left.
  ExpectRectNear(corner.ScreenRect(), {1040.f, 2290.f, 10.f, 10.f});
  // Position gives the pivot, not the lower left corner, hence (1050, 2300) beside a rectangle
  // that starts at (1040, 2290).
  EXPECT_EQ(corner.transform().Position(), (Vector3{1050.f, 2300.f, 0.f}));

  Screen::SetResolution(540, 960);
  world.Step(1.f / 60.f);

  // On the smaller screen the panel is 500 x 900 and still starts at (10, 20), so its top right
  // corner is now (510, 920).
  ExpectRectNear(corner.ScreenRect(), {500.f, 910.f, 10.f, 10.f});
  EXPECT_EQ(corner.transform().Position(), (Vector3{510.f, 920.f, 0.f}));
}

TEST(RectTransform, ABranchMovedUnderACanvasIsLaidOutAgain) {
  World world;
  Canvas& canvas = AddCanvas(world, "Canvas");  // 540 x 960
  // Built away from any canvas, as a popup template is, then moved under it.
  RectTransform& popup =
      AddRect(world, "Popup", nullptr, {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {-40.f, -40.f}});
  // Laid out while the popup still has no canvas to stretch against. After the move its place must
  // come from the popup's new size, so a layout that refreshed only the popup would leave this one
  // wrong.
  RectTransform& close =
      AddRect(world, "Close", &popup.transform(),
              {.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {1.f, 1.f}, .sizeDelta = {50.f, 50.f}});
  popup.transform().SetParent(&canvas.transform(), false);
  popup.transform().SetLocalPosition({});

  // Lays the branch out without stepping the world, so the expectations below don't depend on a
  // frame having run.
  Canvas::ForceUpdateCanvases(world);

  // The popup is 540 - 40 = 500 by 960 - 40 = 920, centred with 20 around it. Its top right corner
  // is (520, 940), and the 50 x 50 button ends there.
  ExpectRectNear(popup.ScreenRect(), {20.f, 20.f, 500.f, 920.f});
  ExpectRectNear(close.ScreenRect(), {470.f, 890.f, 50.f, 50.f});
}

// Canvases stop walking their trees while nothing moves; a branch moved after that is still
// laid out, also one moved below a rect that itself stays put.
TEST(RectTransform, ABranchMovedUnderASettledCanvasIsLaidOut) {
  World world;
  Canvas& canvas = AddCanvas(world, "Canvas");  // 540 x 960
  RectTransform& holder = AddRect(world, "Holder", &canvas.transform(),
                                  {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {-100.f, -100.f}});
  RectTransform& popup =
      AddRect(world, "Popup", nullptr, {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {-40.f, -40.f}});
  RectTransform& close =
      AddRect(world, "Close", &popup.transform(),
              {.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {1.f, 1.f}, .sizeDelta = {50.f, 50.f}});
  // Runs several frames with nothing changing so that the canvas has come to rest before a branch
  // is moved. Moving it earlier would test only the first layout.
  const auto settle = [&] {
    for (int frame = 0; frame < 3; ++frame) world.Step(1.f / 60.f);
  };
  settle();

  // The holder does not change here, so the new child is the only sign that something below the
  // canvas needs work.
  popup.transform().SetParent(&holder.transform(), false);
  popup.transform().SetLocalPosition({});
  world.Step(1.f / 60.f);
  // The holder covers (50, 50) to (490, 910). The popup, 40 smaller each way, covers (70, 70) to
  // (470, 890), and the button's pivot is that last corner.
  EXPECT_EQ(close.transform().Position(), (Vector3{470.f, 890.f, 0.f}));

  // The canvas comes to rest again, so the second move is noticed on its own and not during work
  // left over from the first.
  settle();
  popup.transform().SetParent(&canvas.transform(), false);
  popup.transform().SetLocalPosition({});
  world.Step(1.f / 60.f);
  // Straight under the canvas the popup covers (20, 20) to (520, 940), so the button moves by 50
  // on both axes.
  EXPECT_EQ(close.transform().Position(), (Vector3{520.f, 940.f, 0.f}));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  World world;
  Canvas& canvas = AddCanvas(world, "Canvas");
  RectTransform& box = AddRect(world, "Box", &canvas.transform(),
                               {.anchorMin = {0.f, 0.f},
                                .anchorMax = {0.f, 0.f},
                                .pivot = {0.f, 0.f},
                                .anchoredPosition = {20.f, 30.f},
                                .sizeDelta = {10.f, 10.f}});
  // A tween or a pool places interface objects through their transform.
  box.transform().SetLocalPosition(box.transform().LocalPosition() + Vector3{5.f, -5.f, 0.f});

  // The move is carried back into the layout data: (20, 30) plus (5, -5) is (25, 25).
  EXPECT_EQ(box.AnchoredPosition(), (Vector2{25.f, 25.f}));
  ExpectRectNear(box.ScreenRect(), {25.f, 25.f, 10.f, 10.f});
  // A size change makes the rectangle be placed again from its anchored position. Had the move
  // reached only the transform, the box would jump back to (20, 30) here.
  box.SetSizeDelta({20.f, 20.f});
  ExpectRectNear(box.ScreenRect(), {25.f, 25.f, 20.f, 20.f});
}

TEST(RectTransform, OffsetsAndSizeHelpersKeepTheOtherEdge) {
  World world;
  Canvas& canvas = AddCanvas(world, "Canvas");  // 540 x 960
  RectTransform& bar =
      AddRect(world, "Bar", &canvas.transform(),
              {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 0.f}, .pivot = {0.5f, 0.f}, .sizeDelta = {0.f, 100.f}});
  // Offsets are measured from the anchors to the rectangle's corners. The left edge goes to 20 and
  // the bottom to 10 while the right edge stays at 540 and the top at 100, which leaves 520 x 90.
  bar.SetOffsetMin({20.f, 10.f});
  ExpectRectNear(bar.CanvasRect(), {20.f, 10.f, 520.f, 90.f});
  EXPECT_EQ(bar.OffsetMax(), (Vector2{0.f, 100.f}));

  // The right anchor lies at 540, so -40 puts the right edge at 500 and the top goes to 60. With
  // the lower left corner still at (20, 10), 480 x 50 remains.
  bar.SetOffsetMax({-40.f, 60.f});
  ExpectRectNear(bar.CanvasRect(), {20.f, 10.f, 480.f, 50.f});
  EXPECT_EQ(bar.OffsetMin(), (Vector2{20.f, 10.f}));

  // The pivot (centre bottom) stays put while the width changes around it.
  bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200.f);
  // The bar ran from 20 to 500, so its pivot is at x = 260, and a width of 200 spreads 100 to
  // either side of it.
  ExpectRectNear(bar.CanvasRect(), {160.f, 10.f, 200.f, 50.f});
}

TEST(RectTransform, CameraCanvasLivesInSceneUnits) {
  World world;
  Screen::SetResolution(540, 960);
  GameObject& eye = world.CreateObject("Main Camera");
  eye.transform().SetPosition({1.f, 2.f, -10.f});
  Camera& camera = eye.AddComponent<Camera>();  // half height 5 units: 96 pixels a unit
  Canvas& canvas = AddCanvas(world, "Hud");
  canvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  // The camera stands at z = -10 and looks along +z, so a distance of 10 puts the canvas plane at
  // z = 0, the depth expected of the pivot below.
  canvas.planeDistance = 10.f;
  canvas.SetWorldCamera(&camera);
  RectTransform& icon = AddRect(world, "Icon", &canvas.transform(),
                                {.anchorMin = {1.f, 1.f},
                                 .anchorMax = {1.f, 1.f},
                                 .pivot = {1.f, 1.f},
                                 .anchoredPosition = {-54.f, -96.f},
                                 .sizeDelta = {96.f, 96.f}});

  ExpectRectNear(icon.ScreenRect(), {390.f, 768.f, 96.f, 96.f});
  // The pivot at pixel (486, 864) is the scene point the camera shows there.
  const Vector3 pivot = icon.transform().Position();
  // Half the view is 270 / 96 = 2.8125 units wide, and the inset of 54 pixels is 54 / 96 = 0.5625
  // units. Added to the camera's x of 1 this gives 3.25; vertically it is 2 + 5 - 1 = 6.
  EXPECT_NEAR(pivot.x, 1.f + 2.8125f - 0.5625f, 1e-4f);
  EXPECT_NEAR(pivot.y, 2.f + 5.f - 1.f, 1e-4f);
  EXPECT_NEAR(pivot.z, 0.f, 1e-4f);
  // Screen points stay in pixels although the canvas lives in scene units: 400 lies inside the
  // icon's span of 390 to 486, and 380 lies left of it.
  EXPECT_TRUE(icon.ContainsScreenPoint({400.f, 800.f}));
  EXPECT_FALSE(icon.ContainsScreenPoint({380.f, 800.f}));
}

// Every placement is tried under both parents, giving eight pairs. The two routes must agree to
// the last bit in x and y, so changing the order of the arithmetic in one of them can break this
// test.
TEST(RectTransform, SettingTheLayoutAtOnceGivesWhatTheSettersOneByOneGive) {
  const RectPlacement places[] = {
      {},
      {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {-40.f, -60.f}},
      {.anchorMin = {1.f, 1.f},
       .anchorMax = {1.f, 1.f},
       .pivot = {1.f, 0.f},
       .anchoredPosition = {-13.3f, 7.1f},
       .sizeDelta = {96.f, 48.f}},
      {.anchorMin = {0.2f, 0.f}, .anchorMax = {0.7f, 0.5f}, .pivot = {0.f, 1.f}, .anchoredPosition = {3.f, -9.5f}},
  };
  World world;
  Canvas& canvas = AddCanvas(world, "Canvas");  // 540 x 960
  // An off-centre pivot and a size that differs from the canvas (510 x 490) expose a layout that
  // takes the parent's centre for its pivot.
  RectTransform& frame = AddRect(world, "Frame", &canvas.transform(),
                                 {.anchorMin = {0.f, 0.f},
                                  .anchorMax = {1.f, 0.5f},
                                  .pivot = {0.25f, 0.75f},
                                  .anchoredPosition = {11.f, 17.f},
                                  .sizeDelta = {-30.f, 10.f}});
  for (Transform* parent : {&canvas.transform(), &frame.transform()}) {
    for (const RectPlacement& place : places) {
      RectTransform& bySetters = AddRect(world, "BySetters", parent, place);
      GameObject& object = world.CreateObject("AtOnce", parent);
      object.transform().SetLocalPosition({70.f, -20.f, 3.f});  // what it held before counts for nothing
      RectTransform& atOnce = object.AddComponent<RectTransform>();
      atOnce.SetLayout(place.anchorMin, place.anchorMax, place.pivot, place.sizeDelta, place.anchoredPosition);
      const Vector3 a = bySetters.transform().LocalPosition(), b = atOnce.transform().LocalPosition();
      EXPECT_EQ(a.x, b.x);
      EXPECT_EQ(a.y, b.y);
      // Layout writes x and y only. The 70 and -20 set above are replaced, while the depth of 3 is
      // kept.
      EXPECT_EQ(b.z, 3.f);
      EXPECT_EQ(bySetters.AnchoredPosition(), atOnce.AnchoredPosition());
      EXPECT_EQ(bySetters.Size(), atOnce.Size());
      // SetLayout has to leave the rectangle settled, with no second layout waiting for the next
      // update.
      EXPECT_FALSE(atOnce.NeedsLayout());
    }
  }
}

// A copy made from a template keeps the layout its rectangles were given while it was built, and
// an awakening rectangle lays out only what was never laid out or has moved to another parent.
// Whatever the build did, the copy stands where a layout of every rectangle in build order puts it.
struct CopyCase {
  const char* name;
  // Receives the copy's root object and builds the whole branch below it. The order of the calls
  // inside is what each case is about.
  std::function<void(World&, GameObject&)> build;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
  *os << c.name;
}

class TemplateCopyLayout : public ::testing::TestWithParam<CopyCase> {};

// Lists a parent before its children. The test applies layouts in this order, and since a child is
// placed against its parent's rectangle, the parent's must be final first.
void CollectDepthFirst(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (int i = 0; i < object.transform().ChildCount(); ++i) {
    CollectDepthFirst(object.transform().GetChild(i)->gameObject(), out);
  }
}

// Takes the positions the copy woke up with, then forces a layout of every rectangle from the top
// down and expects nothing to move. A difference means that awakening skipped a rectangle that was
// out of date.
TEST_P(TemplateCopyLayout, StandsWhereAFullLayoutPutsIt) {
  World world;
  Canvas& canvas = AddCanvas(world, "Canvas");  // 540 x 960
  world.RegisterTemplate("Copy", [&world](GameObject& root) { GetParam().build(world, root); });
  GameObject* copy = world.Instantiate("Copy", &canvas.transform());
  ASSERT_NE(copy, nullptr);
  std::vector<GameObject*> objects;
  CollectDepthFirst(*copy, objects);
  std::vector<Vector3> awoken;
  // Copied by value before any ApplyLayout call, because that call writes to the same transforms.
  for (GameObject* o : objects) awoken.push_back(o->transform().LocalPosition());

  for (GameObject* o : objects) {
    if (RectTransform* rect = o->GetComponent<RectTransform>()) rect->ApplyLayout();
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(objects[i]->Name());
    const Vector3 full = objects[i]->transform().LocalPosition();
    // A small tolerance is allowed because a position set through the transform goes through the
    // anchored position and back, which can round. Depth takes no part in layout and is compared
    // exactly.
    EXPECT_NEAR(awoken[i].x, full.x, 1e-4f);
    EXPECT_NEAR(awoken[i].y, full.y, 1e-4f);
    EXPECT_EQ(awoken[i].z, full.z);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RectTransform, TemplateCopyLayout,
    ::testing::Values(
        CopyCase{"MovedAfterItsLayout",
                 [](World& world, GameObject& root) {
                   RectTransform::Require(root).SetSizeDelta({200.f, 120.f});
                   RectTransform& badge =
                       AddRect(world, "Badge", &root.transform(), {.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}});
                   // Moved after it was laid out, so the move must have reached the anchored
                   // position. Otherwise the full layout would pull the badge back to its anchor.
                   badge.transform().SetLocalPosition({13.3f, -7.1f, 2.f});
                   root.transform().SetLocalPosition({-31.7f, 44.9f, 0.f});
                 }},
        CopyCase{"ParentResizedAfterItsChild",
                 [](World& world, GameObject& root) {
                   RectTransform& frame = RectTransform::Require(root);
                   AddRect(world, "Corner", &root.transform(),
                           {.anchorMin = {0.f, 1.f}, .anchorMax = {0.f, 1.f}, .pivot = {0.f, 1.f}});
                   // The corner was placed while the root had another size. Under the 540 x 960
                   // canvas the root ends up 500 x 900, so the corner belongs 250 left of and 450
                   // above its middle.
                   frame.SetAnchorMin({0.f, 0.f});
                   frame.SetAnchorMax({1.f, 1.f});
                   frame.SetSizeDelta({-40.f, -60.f});
                 }},
        CopyCase{"RectLeftAtItsDefaults",
                 [](World& world, GameObject& root) {
                   RectTransform::Require(root).SetSizeDelta({300.f, 80.f});
                   GameObject& plain = world.CreateObject("Plain", &root.transform());
                   plain.transform().SetLocalPosition({5.f, 6.f, 0.f});
                   // No layout setter follows, so the rectangle depends on its awakening to be
                   // placed. The case demands only that this matches a full layout; it does not
                   // say what becomes of (5, 6).
                   plain.AddComponent<RectTransform>();
                 }},
        CopyCase{"BranchMovedUnderASibling",
                 [](World& world, GameObject& root) {
                   RectTransform::Require(root).SetSizeDelta({400.f, 400.f});
                   RectTransform& left =
                       AddRect(world, "Left", &root.transform(),
                               {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 1.f}, .sizeDelta = {50.f, 0.f}});
                   RectTransform& right =
                       AddRect(world, "Right", &root.transform(),
                               {.anchorMin = {1.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {80.f, 0.f}});
                   RectTransform& dot =
                       AddRect(world, "Dot", &left.transform(),
                               {.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {10.f, 10.f}});
                   // The dot was placed on the corner of a parent 50 wide and now hangs below one
                   // 80 wide. Both are 400 high, so its offset from the parent's middle must go
                   // from (25, 200) to (40, 200).
                   dot.transform().SetParent(&right.transform(), false);
                 }},
        CopyCase{"RectBelowAPlainObject",
                 [](World& world, GameObject& root) {
                   RectTransform::Require(root).SetSizeDelta({250.f, 150.f});
                   // The group gets no RectTransform, so the icon's direct parent offers no
                   // rectangle for its anchors.
                   GameObject& group = world.CreateObject("Group", &root.transform());
                   group.transform().SetLocalPosition({10.f, 20.f, 0.f});
                   AddRect(world, "Icon", &group.transform(),
                           {.anchorMin = {0.f, 0.f}, .anchorMax = {0.f, 0.f}, .anchoredPosition = {7.f, 9.f}});
                 }},
        // The icon was laid out against no rectangle; its holder's first layout, at its
        // awakening, places it against the holder's.
        CopyCase{"HolderGivenARectAfterItsChild",
                 [](World& world, GameObject& root) {
                   RectTransform::Require(root).SetSizeDelta({250.f, 150.f});
                   GameObject& holder = world.CreateObject("Holder", &root.transform());
                   AddRect(world, "Icon", &holder.transform(),
                           {.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .anchoredPosition = {-7.f, -9.f}});
                   // Has to come after the icon. Added earlier, it would make this the ordinary
                   // case of a child laid out against an existing rectangle.
                   holder.AddComponent<RectTransform>();
                 }}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
