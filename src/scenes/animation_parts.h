#pragma once
// The pieces the screens' animator controllers are built from: property tracks, events at a
// moment of a state, the usual pop-in and pop-out of a popup, a banner's flash, and the two kinds
// of transition (on a trigger, at the end of a state).

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animator_controller.h"

namespace game::anim {

inline constexpr float kPoppedScale = 0.85f;

inline engine::PropertyTrack Track(engine::AnimatedProperty property, engine::AnimationCurve curve) {
  return engine::PropertyTrack{.property = property, .curve = std::move(curve)};
}

inline engine::StateEvent At(float time, std::string name) {
  return engine::StateEvent{.time = time, .event = {.functionName = std::move(name)}};
}

// Scaled up from a little smaller while fading in.
inline std::vector<engine::PropertyTrack> Appear(float seconds) {
  using engine::AnimatedProperty;
  using engine::AnimationCurve;
  return {Track(AnimatedProperty::LocalScale, AnimationCurve::EaseInOut(0.f, kPoppedScale, seconds, 1.f)),
          Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0.f, 0.f, seconds, 1.f))};
}

inline std::vector<engine::PropertyTrack> Disappear(float seconds) {
  using engine::AnimatedProperty;
  using engine::AnimationCurve;
  return {Track(AnimatedProperty::LocalScale, AnimationCurve::EaseInOut(0.f, 1.f, seconds, kPoppedScale)),
          Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0.f, 1.f, seconds, 0.f))};
}

// In, held, out: a banner that removes itself.
inline std::vector<engine::PropertyTrack> Flash(float seconds) {
  using engine::AnimatedProperty;
  using engine::AnimationCurve;
  const float in = seconds * 0.2f;
  const float out = seconds * 0.75f;
  return {
      Track(AnimatedProperty::LocalScale, AnimationCurve({{0.f, 0.6f}, {in, 1.1f}, {in * 1.5f, 1.f}, {seconds, 1.f}})),
      Track(AnimatedProperty::Alpha, AnimationCurve({{0.f, 0.f}, {in, 1.f}, {out, 1.f}, {seconds, 0.f}}))};
}

inline engine::AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
  return {.from = std::move(from),
          .to = std::move(to),
          .conditions = {engine::AnimatorCondition::Trigger(std::move(trigger))}};
}

inline engine::AnimatorTransition AtEnd(std::string from, std::string to) {
  return {.from = std::move(from), .to = std::move(to), .hasExitTime = true, .exitTime = 1.f};
}

}  // namespace game::anim
