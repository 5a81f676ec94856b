#pragma once
// A sprite drawn in a rect transform, whole or partly filled (gauges, timers, wipes).

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Values of `fillOrigin` per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Draws the sprite at its own proportions, fitted inside the rectangle.
  bool preserveAspect = false;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; not a number counts as 0.
  void SetFillAmount(float amount);

  // The sprite's size in canvas units (zero without a sprite).
  Vector2 NativeSize() const;
  // Gives the rectangle the sprite's size; the anchors close on their lower-left point, as the
  // size no longer follows the parent. Nothing without a sprite.
  void SetNativeSize();

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine
