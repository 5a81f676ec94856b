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
              TweenParams&& params)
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
  // One frame of a plain bounce in the system's walk: the steps of StepPlain for a pass of one
  // loop without a delay or callbacks but its completion, which a bounce's start (no start
  // values to read) and its render (a position written, nothing called) let run on values held
  // in registers. Thousands of landings a play step here.
  void StepPlainBounce(double seconds);

 private:
  void RenderLoop(std::int64_t loop, double progress) override { ShowAt(total_ * EasedProgress(loop, progress)); }

  Transform& target_;
  Vector3 rest_;
  Vector3 offset_;
  float out_;
  float back_;
  float total_;
};

inline void BounceTween::StepPlainBounce(double seconds) {
  stepped_ = true;
  const double position = elapsed_ += seconds;
  if (IsTargetGone()) {
    End(true);
    return;
  }
  if (position < -kTimeSlack && !started_) return;
  started_ = true;
  const double duration = duration_;
  double inner = position > 0.0 ? position : 0.0;
  if (inner >= duration - kTimeSlack) inner = duration;
  if (inner != lastInner_) {
    lastInner_ = inner;
    const double q = inner / duration;
    ShowAt(total_ * EaseValue(ease_, static_cast<float>(q >= 1.0 ? 1.0 : q), &params_.easeCurve));
    if (inner < duration) {
      completeFired_ = false;
      return;  // not at its end, and its time only grows: nothing more this frame
    }
    if (!completeFired_) {
      completeFired_ = true;
      if (params_.onComplete) {
        // The completion may kill this bounce, with completion asked for: that runs once the
        // step has unwound, as for any tween.
        ++stepDepth_;
        params_.onComplete();
        if (--stepDepth_ == 0 && completeKillPending_) {
          completeKillPending_ = false;
          Complete();
          End(false);
        }
      }
    }
  }
  if (!killed_ && lastInner_ >= duration_) End(false);
}

}  // namespace engine
