// The utilities without callers in the game yet: the flag-set marker, the log pass-throughs and
// the sprite and interface helpers.

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/debug_x.h"
#include "foundation/enum_mask.h"
#include "foundation/z_utils.h"

namespace game {
namespace {

// Far below half a pixel of the test sprite (0.0025 of its width), so a result in the neighbouring
// pixel cannot pass.
constexpr float kTolerance = 1e-4f;

TEST(EnumMask, IsAMarkerWithNothingInIt) {
  // Checked while compiling: a data member added to EnumMask stops the build here.
  static_assert(std::is_empty_v<EnumMask>);
  constexpr EnumMask marker;
  (void)marker;
}

TEST(DebugX, PassesMessagesToTheLogAsInformationOrError) {
  // The capture has to exist before the messages are sent, since it is what collects them for the
  // comparison.
  engine::LogCapture log;
  DebugX::Log("board built");
  DebugX::LogError("no stage file");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[info] board built", "[error] no stage file"}));
}

// A 2 x 1 unit sprite of 100 pixels a unit (200 x 100 pixels), pivot at its left quarter.
struct SpriteRig {
  // Members are initialised in the order they are declared, so the world must stay first and the
  // object must come before its renderer.
  engine::World world;
  engine::GameObject& object = world.CreateObject("Picture");
  engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
  SpriteRig() {
    renderer.sprite = std::make_shared<engine::Sprite>(
        engine::Sprite{.name = "picture", .size = {2.f, 1.f}, .pivot = {0.25f, 0.5f}, .pixelsPerUnit = 100.f});
    // With the pivot at (10, 5) the picture covers x from 9.5 to 11.5 and y from 4.5 to 5.5; the
    // expected numbers below follow from these edges.
    object.transform().SetPosition({10.f, 5.f, 0.f});
  }
};

TEST(zUtils, PivotSpaceAndScenePositionsConvertBothWays) {
  SpriteRig rig;
  EXPECT_EQ(zUtils::zNormlizedPivot(*rig.renderer.sprite), (engine::Vector2{0.25f, 0.5f}));
  struct Case {
    engine::Vector3 world;
    engine::Vector2 pivot;        // as it falls
    engine::Vector2 pixelCentre;  // the centre of its pixel
  };
  // For x = 10.003 the pivot is (10.003 - 9.5) / 2 = 0.2515, which is pixel 50.3 of 200; the
  // centre of pixel 50 is 50.5 / 200 = 0.2525. Left of the picture the half pixel is taken off
  // instead: -50 becomes -50.5 / 200 = -0.2525. Nothing is clamped, so the top right corner gives
  // a centre just outside the picture.
  const Case cases[] = {
      {{10.f, 5.f, 0.f}, {0.25f, 0.5f}, {0.2525f, 0.505f}},  // the pivot itself
      {{11.5f, 5.5f, 0.f}, {1.f, 1.f}, {1.0025f, 1.005f}},   // the top right corner
      {{10.003f, 4.996f, 0.f}, {0.2515f, 0.496f}, {0.2525f, 0.495f}},
      {{9.f, 5.f, 0.f}, {-0.25f, 0.5f}, {-0.2525f, 0.505f}},  // left of the picture: the pixel to the left
  };
  for (const Case& c : cases) {
    const engine::Vector2 pivot = zUtils::zWorldPositionToPivot(rig.renderer, c.world, false);
    EXPECT_NEAR(pivot.x, c.pivot.x, kTolerance);
    EXPECT_NEAR(pivot.y, c.pivot.y, kTolerance);
    const engine::Vector2 centre = zUtils::zWorldPositionToPivot(rig.renderer, c.world, true);
    EXPECT_NEAR(centre.x, c.pixelCentre.x, kTolerance);
    EXPECT_NEAR(centre.y, c.pixelCentre.y, kTolerance);
    // The way back starts from the unsnapped pivot; the snapped one would return the pixel's
    // centre and not the point put in.
    const engine::Vector3 back = zUtils::zPivotToWorldPosition(rig.renderer, pivot);
    EXPECT_NEAR(back.x, c.world.x, kTolerance);
    EXPECT_NEAR(back.y, c.world.y, kTolerance);
  }
  // Local positions are measured from the pivot and leave out the object's place in the world: (1
  // - 0.25) * 2 = 1.5 and (0 - 0.5) * 1 = -0.5.
  const engine::Vector3 local = zUtils::zPivotToLocalPosition(rig.renderer, {1.f, 0.f});
  EXPECT_NEAR(local.x, 1.5f, kTolerance);
  EXPECT_NEAR(local.y, -0.5f, kTolerance);

  // Without a sprite there is no size to divide by, so both directions answer with zero vectors.
  engine::SpriteRenderer& bare = rig.world.CreateObject("Bare").AddComponent<engine::SpriteRenderer>();
  EXPECT_EQ(zUtils::zWorldPositionToPivot(bare, {1.f, 2.f, 3.f}, true), engine::Vector2{});
  EXPECT_EQ(zUtils::zPivotToLocalPosition(bare, {0.5f, 0.5f}), engine::Vector3{});
}

TEST(zUtils, AChildSnapsToThePixelCentreOfItsParentsSprite) {
  SpriteRig rig;
  engine::GameObject& child = rig.world.CreateObject("Marker", &rig.object.transform());
  child.transform().SetPosition({10.003f, 4.996f, 7.f});
  // The flag decides about depth: true keeps the child's z of 7, false sets it to 0. In x and y
  // the child moves to the centre of the pixel it lies in, so 10.003 becomes 9.5 + 0.2525 * 2 =
  // 10.005.
  zUtils::zSnapToParentPixelCenter(child.transform(), true);
  EXPECT_NEAR(child.transform().Position().x, 10.005f, kTolerance);
  EXPECT_NEAR(child.transform().Position().y, 4.995f, kTolerance);
  EXPECT_EQ(child.transform().Position().z, 7.f);
  zUtils::zSnapToParentPixelCenter(child.transform(), false);
  EXPECT_EQ(child.transform().Position().z, 0.f);

  engine::GameObject& loose = rig.world.CreateObject("Loose");
  loose.transform().SetPosition({1.234f, 0.f, 0.f});
  zUtils::zSnapToParentPixelCenter(loose.transform(), true);
  EXPECT_EQ(loose.transform().Position().x, 1.234f) << "no parent sprite: nothing moves";
}

TEST(zUtils, ThePointerIsOverTheInterfaceOnlyAboveARaycastTarget) {
  engine::World world;
  world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& button = world.CreateObject("Button", &canvas.transform());
  engine::RectTransform& rect = button.AddComponent<engine::RectTransform>();
  // Both anchors and the pivot sit in one corner of the canvas, so the size delta is the button's
  // full size and it covers 0 to 100 in both directions.
  rect.SetAnchorMin({0.f, 0.f});
  rect.SetAnchorMax({0.f, 0.f});
  rect.SetPivot({0.f, 0.f});
  rect.SetSizeDelta({100.f, 100.f});
  button.AddComponent<engine::Image>();
  // The move is only queued by PushPointer; the step lets the systems take it in before the
  // question is asked.
  auto pointerAt = [&](engine::Vector2 position) {
    world.GetSystem<engine::InputSystem>().PushPointer({engine::PointerPhase::Move, position});
    world.Step(1.f / 60.f);
    return zUtils::IsPointerOverUIObject();
  };
  EXPECT_TRUE(pointerAt({50.f, 50.f}));
  EXPECT_FALSE(pointerAt({300.f, 500.f}));
}

}  // namespace
}  // namespace game
