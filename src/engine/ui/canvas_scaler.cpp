#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenSize.x <= 0.f || screenSize.y <= 0.f) {
    return 1.f;
  }
  if (screenMatchMode == ScreenMatchMode::Expand) {
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
  }
  // Blending in log space keeps the result symmetric: a screen twice as wide and half as high
  // as the reference scales by 1 at a match of 0.5.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

}  // namespace engine
