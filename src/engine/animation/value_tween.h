#pragma once
// The tween behind move, scale, rotate, fade and value tweens: a float or a vector read and
// written through a getter and a setter.

#include <cmath>
#include <functional>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
 public:
  // `duration` is a speed in units per second when the params say speedBased.
  ValueTween(TweenSystem& system, TweenTarget target, std::function<T()> getter, std::function<void(T)> setter, T to,
             float duration, TweenParams&& params)
      : Tween(system, std::move(target), std::move(params), Ease::OutQuad, duration),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        to_(to),
        speed_(duration) {}

 private:
  void Startup() override {
    from_ = getter_();
    ResolveDuration();
  }

  void ResolveDuration() override {
    if (!params().speedBased || resolved_) return;
    resolved_ = true;
    SetDuration(speed_ > 0.f ? Distance(getter_(), to_) / speed_ : 0.f);
  }

  void RenderLoop(std::int64_t loop, double progress) override {
    setter_(from_ + (to_ - from_) * EasedProgress(loop, progress));
  }

  static float Distance(float a, float b) { return std::fabs(b - a); }
  static float Distance(Vector3 a, Vector3 b) { return (b - a).Magnitude(); }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T from_{};
  T to_;
  float speed_;
  bool resolved_ = false;
};

}  // namespace engine
