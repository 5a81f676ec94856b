/*
 * Evaluates a tween's ease curve, falling back to linear without one.
 */
#include "engine/animation/ease.h"

#include "engine/animation/animation_curve.h"

namespace engine {

float EaseCurveValue(const AnimationCurve* curve, float t) {
  return curve ? curve->Evaluate(t) : t;
}

}  // namespace engine
