#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // A gauge computed from a zero total must not draw garbage.
  fillAmount_ = std::isnan(amount) ? 0.f : mathf::Clamp01(amount);
}

Vector2 Image::NativeSize() const {
  if (!sprite) return {};
  return sprite->size * Canvas::kReferencePixelsPerUnit;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = rectTransform();
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(NativeSize());
}

}  // namespace engine
