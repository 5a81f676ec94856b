#pragma once
// The screen the game draws to: size in pixels, the safe area (the part a notch or rounded
// corners leave fully visible) and the pixel density. The backend sets them; tests may too.
// The values belong to the current world, so every new world starts at the defaults.

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr float kDefaultDpi = 96.f;

  static int Width();
  static int Height();
  // Pixels, origin at the bottom left; the whole screen until a backend reports otherwise.
  static Rect SafeArea();
  static float Dpi();

  // Also resets the safe area to the whole screen. Sizes below one pixel are refused.
  static void SetResolution(int width, int height);
  static void SetSafeArea(Rect area);
  static void SetDpi(float dpi);
};

}  // namespace engine
