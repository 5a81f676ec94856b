/*
 * Checks two setters of Image: the fill amount, which is forced into 0 to 1, and the native size,
 * which resizes the rectangle to fit the sprite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

TEST(Image, FillAmountIsClampedToZeroToOne) {
  struct Case {
    float given;
    float kept;
  };
  World world;
  Image& gauge = world.CreateObject("Gauge").AddComponent<Image>();
  // NaN needs its own case because it fails every comparison, so a plain clamp would let it
  // through.
  for (const Case& c :
       {Case{0.25f, 0.25f}, Case{0.f, 0.f}, Case{1.f, 1.f}, Case{1.5f, 1.f}, Case{-0.2f, 0.f},
        Case{std::numeric_limits<float>::infinity(), 1.f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.f}}) {
    gauge.SetFillAmount(c.given);
    EXPECT_EQ(gauge.FillAmount(), c.kept) << "given " << c.given;
  }
}

TEST(Image, NativeSizeComesFromTheSpriteAndClosesTheAnchors) {
  World world;
  Canvas& canvas = testing::AddCanvas(world, "Canvas");
  RectTransform& rect = testing::AddRect(world, "Icon", &canvas.transform(),
                                         {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .sizeDelta = {0.f, 0.f}});
  Image& icon = rect.gameObject().AddComponent<Image>();
  icon.SetNativeSize();  // no sprite: nothing changes
  // Stretched anchors with a zero delta fill the 540 x 960 canvas.
  EXPECT_EQ(rect.Size(), (Vector2{540.f, 960.f}));

  icon.sprite = std::make_shared<Sprite>(Sprite{.name = "Coin", .size = {1.4f, 0.7f}});
  icon.SetNativeSize();

  // 1.4 units become 140 pixels, at 100 pixels a unit.
  EXPECT_NEAR(rect.Size().x, 140.f, 1e-4f);
  EXPECT_NEAR(rect.Size().y, 70.f, 1e-4f);
  // With the anchors still apart, the canvas span would be added to the size.
  EXPECT_EQ(rect.AnchorMax(), rect.AnchorMin());
}

}  // namespace
}  // namespace engine
