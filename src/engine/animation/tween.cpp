/*
 * Runs a tween's life from its target to its end. Step adds frame time and hands the total to
 * Goto, which a holding sequence or Complete can also call with a position of its own. Seek then
 * turns that position into a loop and a progress for RenderLoop and fires the callbacks. Callbacks
 * may kill the tween, so death is checked after each, and a completion asked for during a step
 * waits in completeKillPending_ until the step unwinds.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

TweenTarget::TweenTarget(GameObject& object) : TweenTarget(TweenTargetId(&object), &object) {}
// The id is the transform's own address, while its life is followed through its game object.
TweenTarget::TweenTarget(Transform& transform) : TweenTarget(TweenTargetId(&transform), &transform.gameObject()) {}
TweenTarget::TweenTarget(Component& component) : TweenTarget(TweenTargetId(&component), &component) {}
TweenTarget::TweenTarget(const void* id_, Trackable* life_) : id(id_), life(life_), tracksLife(life_ != nullptr) {}

// A speed-based tween starts with a duration of 0 and so is never plain. The plain path in Step
// serves only a single pass with no delay, onStart or onUpdate.
Tween::Tween(TweenSystem& system, TweenTarget target, TweenParams&& params, Ease defaultEase, float duration)
    : system_(&system),
      target_(std::move(target)),
      params_(std::move(params)),
      ease_(params_.ease.value_or(defaultEase)),
      duration_(params_.speedBased || duration <= 0.f ? 0.0 : duration),
      plain_(duration_ > 0.0 && params_.delay == 0.f && params_.loops == 1 && !params_.speedBased && !params_.onStart &&
             !params_.onUpdate) {
  if (World* world = World::CurrentOrNull()) createdFrame_ = world->time().frameCount;
}

Tween::~Tween() = default;

bool Tween::IsPlaying() const {
  return !IsDead() && !paused_ && !IsFinished();
}

double Tween::Span() const {
  return params_.delay + LoopsTime();
}

void Tween::End(bool quiet) {
  if (killed_) return;
  // Set first, so that a call back into End from a child or from onKill returns at once.
  killed_ = true;
  Expire();
  EndChildren(quiet);
  if (!quiet && params_.onKill) params_.onKill();
}

void Tween::Step(double seconds) {
  if (plain_) {
    StepPlain(seconds, [this](std::int64_t loop, double progress) { RenderLoop(loop, progress); });
    return;
  }
  stepped_ = true;
  elapsed_ += seconds;
  Goto(elapsed_);
  if (!killed_ && IsFinished()) End(false);
}

void Tween::Goto(double position) {
  ++stepDepth_;
  Seek(position);
  // Only the outermost Goto carries out the pending completion; the flag is cleared first because
  // Complete calls Goto again.
  if (--stepDepth_ == 0 && completeKillPending_) {
    completeKillPending_ = false;
    Complete();
    End(false);
  }
}

bool Tween::IsStepping() const {
  return stepDepth_ > 0 || (parent_ && parent_->IsStepping());
}

void Tween::Seek(double position) {
  if (IsDead()) return;
  if (IsTargetGone()) {
    End(true);
    return;
  }
  const double delay = params_.delay;
  if (position < delay - kTimeSlack) {
    if (!started_) return;
    position = delay;  // rewound into the delay: back to the start values
  }
  if (!started_) {
    started_ = true;
    Startup();
    // Nothing to loop over: an endless loop of no length would never end.
    if (duration_ <= 0.0 && IsInfinite()) params_.loops = 1;
    Call(params_.onStart);
    if (IsDead()) return;
  }
  const double total = LoopsTime();
  double inner = std::max(0.0, position - delay);
  // Snapping to the exact total lets the end test below compare without slack.
  if (inner >= total - kTimeSlack) inner = total;
  if (inner == lastInner_) return;
  lastInner_ = inner;

  std::int64_t loop = 0;
  double progress = 1.0;
  if (duration_ > 0.0) {
    const double q = inner / duration_;
    loop = static_cast<std::int64_t>(q);  // q is never negative: the cast is its floor
    progress = q - static_cast<double>(loop);
    // With a duration of 2 and 3 loops, 4.5 s gives loop 2 at 0.25. At 6 s the division gives loop
    // 3 at 0, which is turned into the end of loop 2.
    if (!IsInfinite() && loop >= params_.loops) {
      loop = params_.loops - 1;
      progress = 1.0;
    }
  } else if (!IsInfinite()) {
    loop = std::max(params_.loops, 1) - 1;
  }
  RenderLoop(loop, progress);
  if (IsDead()) return;
  Call(params_.onUpdate);
  if (IsDead()) return;
  if (inner >= total) {
    if (!completeFired_) {
      completeFired_ = true;
      Call(params_.onComplete);
    }
  } else {
    // Moved back from the end, the tween may complete again.
    completeFired_ = false;
  }
}

void Tween::Complete() {
  if (!IsInfinite()) {
    Goto(Span());
    return;
  }
  if (!started_) Goto(params_.delay);
  if (IsDead()) return;
  // An endless tween has no last position, so it finishes the loop it is in: at 4.5 s with a
  // duration of 2, loop 2 is shown at its end.
  const std::int64_t loop =
      duration_ > 0.0 ? static_cast<std::int64_t>(std::floor(std::max(0.0, lastInner_) / duration_)) : 0;
  RenderLoop(loop, 1.0);
  if (IsDead()) return;
  completeFired_ = true;
  Call(params_.onComplete);
}

}  // namespace engine
