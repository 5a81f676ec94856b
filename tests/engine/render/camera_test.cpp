/*
 * Pins down how a camera maps points between screen pixels and world units, how its viewport and
 * the screen resolution shape that mapping, and which camera counts as the main one. Each test
 * builds its own World, puts cameras on objects in it and asks them directly, without stepping a
 * frame.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Camera, ScreenAndWorldPointsMapBothWays) {
  // 540 x 960: the half width is 5 x 540 / 960 = 2.8125 scene units.
  struct Case {
    const char* name;
    Vector3 screen;
    Vector3 world;
  };
  // Screen z is the distance in front of the camera, which stands at z -10: 10 lands on world z 0
  // and 12 on z 2. For "a quarter in", 135 / 540 is a quarter of the width, half of the half width
  // left of centre: -1.40625.
  const Case cases[] = {
      {"bottom left corner", {0.f, 0.f, 10.f}, {2.f - 2.8125f, -3.f - 5.f, 0.f}},
      {"centre", {270.f, 480.f, 10.f}, {2.f, -3.f, 0.f}},
      {"top right corner", {540.f, 960.f, 10.f}, {2.f + 2.8125f, -3.f + 5.f, 0.f}},
      {"a quarter in", {135.f, 720.f, 12.f}, {2.f - 1.40625f, -3.f + 2.5f, 2.f}},
  };
  World world;
  GameObject& o = world.CreateObject("cam");
  o.transform().SetPosition({2.f, -3.f, -10.f});
  Camera& camera = o.AddComponent<Camera>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
  }
}

TEST(Camera, ViewportAndScreenSizeShapeTheView) {
  World world;
  Screen::SetResolution(1080, 2340);
  GameObject& o = world.CreateObject("cam");
  Camera& camera = o.AddComponent<Camera>();
  camera.orthographicSize = 8.f;
  // The rect is in fractions of the screen: 0.1 x 2340 = 234 and 0.8 x 2340 = 1872. The aspect
  // follows these viewport pixels, not the whole screen.
  camera.rect = Rect{0.f, 0.1f, 1.f, 0.8f};  // a camera fitted to a safe area
  EXPECT_EQ(camera.PixelRect(), (Rect{0.f, 234.f, 1080.f, 1872.f}));
  EXPECT_FLOAT_EQ(camera.Aspect(), 1080.f / 1872.f);
  // The viewport's bottom edge is the bottom of the view, not the screen's.
  ExpectNear(camera.ScreenToWorldPoint({540.f, 234.f, 0.f}), {0.f, -8.f, 0.f});
  // The top of the view, 8 units up, meets the viewport's top edge at 234 + 1872 = 2106.
  ExpectNear(camera.WorldToScreenPoint({0.f, 8.f, 0.f}), {540.f, 2106.f, 0.f});
}

TEST(Camera, MainIsTheFirstActiveTaggedElseTheFirstActive) {
  struct Case {
    const char* name;
    bool firstActive;
    bool taggedActive;
    bool taggedEnabled;
    const char* expected;
  };
  const Case cases[] = {
      {"tagged wins over earlier", true, true, true, "tagged"},
      {"tagged but inactive", true, false, true, "first"},
      {"tagged but disabled", true, true, false, "first"},
      {"only the inactive untagged left", false, false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    // From the second round on, this also shows that the previous round's cameras went with their
    // World.
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& first = world.CreateObject("first");
    first.AddComponent<Camera>();
    first.SetActive(c.firstActive);
    GameObject& tagged = world.CreateObject("tagged");
    tagged.SetTag(Camera::kMainCameraTag);
    tagged.AddComponent<Camera>().SetEnabled(c.taggedEnabled);
    tagged.SetActive(c.taggedActive);
    Camera* main = Camera::Main();
    if (!c.expected) {
      EXPECT_EQ(main, nullptr);
    } else {
      ASSERT_NE(main, nullptr);
      EXPECT_EQ(main->gameObject().Name(), c.expected);
    }
  }
}

}  // namespace
}  // namespace engine
