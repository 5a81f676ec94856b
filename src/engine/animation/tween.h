#pragma once
// A tween: a value that runs from where it is to a goal over a time, with easing, delay and
// loops. The TweenSystem owns every tween and advances it in the animate phase; game code keeps
// a weak TweenHandle, which reads as empty once the tween has ended or was killed.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class GameObject;
class Sequence;
class Transform;
class TweenSystem;

enum class LoopType { Restart, Yoyo };

// The settings every tween and sequence shares. Designated initialisers name only what differs
// (every field has an initialiser, so leaving one out draws no warning):
//   tweens.Move(transform(), cell, 0.22f, {.ease = Ease::Linear, .onComplete = [this] { Land(); }});
struct TweenParams {
  float delay = 0.f;
  // Unset: OutQuad for a tween, Linear for a sequence (whose ease shapes its whole time).
  std::optional<Ease> ease{};
  AnimationCurve easeCurve{};  // read for Ease::Curve, over times 0 to 1
  int loops = 1;               // -1 loops for ever
  LoopType loopType = LoopType::Restart;
  bool speedBased = false;             // the duration is a speed in units per second (not for sequences)
  bool unscaled = false;               // runs on unscaled time, through pauses of the time scale
  std::function<void()> onStart{};     // when the delay is over and the start value is read
  std::function<void()> onUpdate{};    // after every step that moved it
  std::function<void()> onComplete{};  // when it reaches its end (each pass, inside a sequence)
  std::function<void()> onKill{};      // once, when it ends for any reason but its target's destruction
};

// The identity a tween is killed or paused by, and the object whose destruction ends it.
template <class T>
const void* TweenTargetId(const T* target) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(target);  // the whole object, whatever base it is seen through
  } else {
    return target;
  }
}

struct TweenTarget {
  TweenTarget() = default;
  TweenTarget(GameObject& object);    // NOLINT: targets are named by the objects themselves
  TweenTarget(Transform& transform);  // NOLINT
  TweenTarget(Component& component);  // NOLINT
  TweenTarget(const void* id, Trackable* life);

  const void* id = nullptr;
  Handle<Trackable> life;
  bool tracksLife = false;
};

class Tween : public Trackable {
 public:
  ~Tween() override;

  // Waiting for its delay or running; false while paused and once it has ended.
  bool IsPlaying() const;
  // One loop, without the delay; a speed-based tween knows it once it has started.
  float Duration() const { return static_cast<float>(duration_); }

 protected:
  Tween(TweenSystem& system, TweenTarget target, TweenParams&& params, Ease defaultEase, float duration);

  // Reads the start values, when the tween first leaves its delay.
  virtual void Startup() {}
  // Fixes a speed-based duration from the current values, before a sequence lays the tween out.
  virtual void ResolveDuration() {}
  // Shows the tween at progress `progress` (0..1 in time) of loop `loop`.
  virtual void RenderLoop(std::int64_t loop, double progress) = 0;
  // A sequence ends the tweens it holds with itself; `quiet` skips their kill callbacks.
  virtual void EndChildren(bool /*quiet*/) {}
  // The loop's direction and the eased progress in value, as value tweens show it.
  bool IsForwardLoop(std::int64_t loop) const { return params_.loopType != LoopType::Yoyo || loop % 2 == 0; }
  float EasedProgress(std::int64_t loop, double progress) const {
    const float t = static_cast<float>(IsForwardLoop(loop) ? progress : 1.0 - progress);
    return EaseValue(ease_, t, &params_.easeCurve);
  }

  TweenSystem& system() const { return *system_; }
  const TweenParams& params() const { return params_; }
  // Set by Startup or ResolveDuration of a speed-based tween.
  void SetDuration(double seconds) {
    duration_ = seconds > 0.0 ? seconds : 0.0;
    plain_ = false;
  }
  // True once this tween or a sequence holding it was killed: callers stop at once.
  bool IsDead() const { return killed_ || (parent_ && parent_->IsDead()); }

 private:
  friend class TweenSystem;
  friend class Sequence;
  friend class BounceTween;  // steps its plain self in the system's walk

  bool IsInfinite() const { return params_.loops < 0; }
  // Delay plus every loop; infinite for endless loops.
  double Span() const;
  double LoopsTime() const {
    return IsInfinite() ? std::numeric_limits<double>::infinity() : duration_ * params_.loops;
  }
  // One frame of a top-level tween: `seconds` more of its timeline, and its end once it has
  // played through.
  void Step(double seconds);
  // Puts the tween at `position` seconds of its own timeline (its delay included), reading
  // start values and firing callbacks on the way.
  void Goto(double position);
  void Seek(double position);
  // Step and Seek for a plain tween (see plain_): the same steps, leaving out those its shape
  // cannot need, with `render(loop, progress)` in place of RenderLoop, so that the system can
  // step a kind it knows without a call.
  template <class Render>
  void StepPlain(double seconds, Render render);
  template <class Render>
  void SeekPlain(double position, Render render);
  // Jumps to the end as if played through (the end of the current loop when it loops for ever).
  void Complete();
  bool IsFinished() const { return started_ && !IsInfinite() && lastInner_ >= LoopsTime(); }
  // This tween or a sequence holding it is in the middle of a step.
  bool IsStepping() const;
  bool IsTargetGone() const { return target_.tracksLife && !target_.life; }
  void Call(const std::function<void()>& callback) const {
    if (callback && !IsDead()) callback();
  }
  // Makes every handle read as empty at once; the system frees the tween later.
  void Expire() { MarkDead(); }
  // Marks this tween and the ones it holds as ended; the callbacks run unless `quiet`.
  void End(bool quiet);

  TweenSystem* system_;
  TweenTarget target_;
  TweenParams params_;
  Ease ease_;
  double duration_ = 0.0;
  double elapsed_ = 0.0;     // top-level tweens: seconds since the first step, delay included
  double lastInner_ = -1.0;  // position after the delay at the last render; -1 before the first
  std::uint64_t createdFrame_ = 0;
  Tween* parent_ = nullptr;  // the sequence that owns this tween, if any
  bool started_ = false;
  bool stepped_ = false;  // advanced at least once: no longer open for laying out
  bool paused_ = false;
  bool killed_ = false;
  bool completeFired_ = false;
  // One pass of a fixed length from the first step on, no delay, no start or update callback:
  // the system steps such a tween without the generality of Goto (most tweens of a play, every
  // landing bounce among them).
  bool plain_ = false;
  bool bounce_ = false;  // a plain BounceTween, which the system steps inline
  // A kill with completion asked for while this tween's step is under way (from one of its own
  // callbacks) runs when the step has unwound, so the step never re-enters itself.
  bool completeKillPending_ = false;
  int stepDepth_ = 0;
};

using TweenHandle = Handle<Tween>;

template <class Render>
void Tween::StepPlain(double seconds, Render render) {
  stepped_ = true;
  elapsed_ += seconds;
  ++stepDepth_;
  SeekPlain(elapsed_, render);
  if (--stepDepth_ == 0 && completeKillPending_) {
    completeKillPending_ = false;
    Complete();
    End(false);
  }
  if (!killed_ && started_ && lastInner_ >= duration_) End(false);
}

template <class Render>
void Tween::SeekPlain(double position, Render render) {
  // Top-level and alive when stepped: no sequence above it and not killed yet.
  if (IsTargetGone()) {
    End(true);
    return;
  }
  if (position < -kTimeSlack) {
    if (!started_) return;
    position = 0.0;
  }
  if (!started_) {
    started_ = true;
    Startup();
    if (killed_) return;
  }
  double inner = position > 0.0 ? position : 0.0;
  if (inner >= duration_ - kTimeSlack) inner = duration_;
  if (inner == lastInner_) return;
  lastInner_ = inner;
  // One loop: the progress is the quotient itself until the end.
  const double q = inner / duration_;
  const bool ends = q >= 1.0;
  render(std::int64_t{0}, ends ? 1.0 : q);
  if (killed_) return;
  if (inner >= duration_) {
    if (!completeFired_) {
      completeFired_ = true;
      if (params_.onComplete) params_.onComplete();
    }
  } else {
    completeFired_ = false;
  }
}

}  // namespace engine
