#pragma once
// Easing: how a tween's progress (0 to 1 in time) becomes progress in value. Back eases
// overshoot, so their values leave 0..1 on the way.

namespace engine {

class AnimationCurve;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InBack,
  OutBack,
  // Reads the tween's ease curve at the progress (the curve's time runs from 0 to 1).
  Curve,
};

// Progress in value for progress t (0..1) in time; `curve` is read only for Ease::Curve and may be
// null, which eases linearly.
float EaseValue(Ease ease, float t, const AnimationCurve* curve = nullptr);

}  // namespace engine
