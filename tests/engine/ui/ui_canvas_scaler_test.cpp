#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"

namespace engine {
namespace {

TEST(CanvasScaler, ScaleWithScreenSizeBlendsWidthAndHeight) {
  struct Case {
    Vector2 screen;
    float match;
    float expected;
  };
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080.f, 1920.f};
  for (const Case& c : {
           Case{{540.f, 960.f}, 0.f, 0.5f}, Case{{540.f, 960.f}, 1.f, 0.5f}, Case{{1080.f, 2340.f}, 0.f, 1.f},
           Case{{1080.f, 2340.f}, 1.f, 1.21875f},
           Case{{2160.f, 960.f}, 0.5f, 1.f},  // twice as wide, half as high: they cancel
           Case{{0.f, 960.f}, 0.5f, 1.f},     // no screen yet
       }) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f) << c.screen.x << " x " << c.screen.y;
  }
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  for (const Case& c : {
           Case{{540.f, 960.f}, 0.f, 0.5f}, Case{{2160.f, 960.f}, 0.f, 0.5f},  // wide: the height decides
           Case{{540.f, 3840.f}, 1.f, 0.5f},   // tall: the width decides, whatever the match
           Case{{1620.f, 2880.f}, 0.f, 1.5f},  // the reference's own shape
       }) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f) << "expand " << c.screen.x << " x " << c.screen.y;
  }
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2.f;
  EXPECT_EQ(scaler.ScaleFactorFor({540.f, 960.f}), 2.f);
}

}  // namespace
}  // namespace engine
