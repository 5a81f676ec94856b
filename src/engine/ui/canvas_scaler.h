#pragma once
// Chooses a root canvas's scale factor: a constant one, or one that makes a layout designed at a
// reference resolution fill the screen, matching its width, its height or a blend of the two, or
// expanding the canvas so that the whole reference layout fits the screen either way.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // Expand: the smaller of the width and height scales, so nothing of the reference layout is
  // cut off and the canvas grows on the longer side.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;                    // ConstantPixelSize
  Vector2 referenceResolution{800.f, 600.f};  // ScaleWithScreenSize
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;  // 0 matches the width, 1 the height

  float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
