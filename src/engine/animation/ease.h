#pragma once
// Easing: how a tween's progress (0 to 1 in time) becomes progress in value. Back eases
// overshoot, so their values leave 0..1 on the way.

#include <cmath>

#include "engine/core/math.h"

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

// The curve at t, or t without a curve.
float EaseCurveValue(const AnimationCurve* curve, float t);

// Progress in value for progress t (0..1) in time; `curve` is read only for Ease::Curve and may be
// null, which eases linearly. Inline: every tween step of every frame asks it.
inline float EaseValue(Ease ease, float t, const AnimationCurve* curve = nullptr) {
  // The customary overshoot of the back eases (about 10 %).
  constexpr float kBack = 1.70158f;
  using mathf::kPi;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.f - t;
      return 1.f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.f * t * t * t;
      const float u = 1.f - t;
      return 1.f - 4.f * u * u * u;
    }
    case Ease::OutQuart: {
      const float u = 1.f - t;
      return 1.f - u * u * u * u;
    }
    case Ease::InBack:
      return t * t * ((kBack + 1.f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.f;
      return 1.f + u * u * ((kBack + 1.f) * u + kBack);
    }
    case Ease::Curve:
      return EaseCurveValue(curve, t);
  }
  return t;
}

}  // namespace engine
