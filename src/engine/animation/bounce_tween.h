#pragma once
// A move out from a rest point along an offset and straight back, the two legs laid out in the
// tween's eased time: `out` seconds of it out, then `back` seconds back. A kind the tween system
// knows by name, so that a plain one (no delay, one pass) steps in its place in the list without
// a call: a block's landing bounce, thousands of steps a play.

#include <cstdint>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class BounceTween final : public Tween {
 public:
  BounceTween(TweenSystem& system, Transform& target, Vector3 rest, Vector3 offset, float outSeconds, float backSeconds,
              TweenParams params)
      : Tween(system, target, std::move(params), Ease::OutQuad, outSeconds + backSeconds),
        target_(target),
        rest_(rest),
        offset_(offset),
        out_(outSeconds),
        back_(backSeconds),
        total_(outSeconds + backSeconds) {}

  // The world position at eased time `at` (0 to out + back seconds).
  void ShowAt(float at) {
    const float along = at < out_ ? at / out_ : 1.f - (at - out_) / back_;
    target_.SetPosition(rest_ + offset_ * along);
  }
  // The plain step's render: one pass, always forward.
  void ShowPlain(double progress) { ShowAt(total_ * EasedProgress(0, progress)); }

 private:
  void RenderLoop(std::int64_t loop, double progress) override { ShowAt(total_ * EasedProgress(loop, progress)); }

  Transform& target_;
  Vector3 rest_;
  Vector3 offset_;
  float out_;
  float back_;
  float total_;
};

}  // namespace engine
