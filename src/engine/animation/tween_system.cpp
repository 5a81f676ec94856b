/*
 * Makes tweens, keeps them in one list in creation order and steps them once a frame. Move, Scale,
 * Fade and the like wrap a getter and a setter around their target and hand the result to Add;
 * OnAnimate later walks the list and has each tween advance itself. A kill only marks a tween as
 * ended, and a sequence that takes one leaves a null slot, so positions hold still while tween
 * code runs. busy_ counts the walks and kills under way, and Collect drops dead and null slots
 * once it is back at zero.
 */
#include "engine/animation/tween_system.h"

#include <algorithm>

#include "engine/animation/bounce_tween.h"
#include "engine/animation/value_tween.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/tintable.h"

namespace engine {
namespace {

// Keeps the system marked busy while tween code runs, so nothing is freed under it.
class BusyScope {
 public:
  // A count and not a flag: a callback run by the walk may kill another tween, and the end of that
  // inner scope must leave the outer one in force.
  explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
  ~BusyScope() { --busy_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  int& busy_;
};

}  // namespace

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// The start value is not read here. The getter first runs when the tween starts up or its
// speed-based duration is resolved, so a delayed tween sets out from wherever its target has got
// to by then.
template <class V>
TweenHandle TweenSystem::AddValue(TweenTarget target, std::function<V()> getter, std::function<void(V)> setter, V to,
                                  float duration, TweenParams&& params) {
  return Add(std::make_unique<ValueTween<V>>(*this, std::move(target), std::move(getter), std::move(setter), to,
                                             duration, std::move(params)));
}

TweenHandle TweenSystem::Move(Transform& target, Vector3 to, float duration, TweenParams params) {
  Transform* t = &target;
  return AddValue<Vector3>(
      target, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration, std::move(params));
}

TweenHandle TweenSystem::LocalMove(Transform& target, Vector3 to, float duration, TweenParams params) {
  Transform* t = &target;
  return AddValue<Vector3>(
      target, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration,
      std::move(params));
}

TweenHandle TweenSystem::Scale(Transform& target, Vector3 to, float duration, TweenParams params) {
  Transform* t = &target;
  return AddValue<Vector3>(
      target, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration,
      std::move(params));
}

TweenHandle TweenSystem::Rotate(Transform& target, float toDegrees, float duration, TweenParams params) {
  Transform* t = &target;
  return AddValue<float>(
      target, [t] { return t->EulerAngles().z; },
      [t](float z) {
        // Reads the angles afresh at each step, so x and y written by other code while the tween
        // runs are kept.
        Vector3 e = t->EulerAngles();
        e.z = z;
        t->SetEulerAngles(e);
      },
      toDegrees, duration, std::move(params));
}

TweenHandle TweenSystem::Fade(Tintable& target, float toAlpha, float duration, TweenParams params) {
  Tintable* t = &target;
  return AddValue<float>(
      TweenTarget(TweenTargetId(t), dynamic_cast<Trackable*>(t)), [t] { return t->GetColor().a; },
      [t](float a) {
        Color c = t->GetColor();
        c.a = a;
        t->SetColor(c);
      },
      toAlpha, duration, std::move(params));
}

TweenHandle TweenSystem::Bounce(Transform& target, Vector3 rest, Vector3 offset, float outSeconds, float backSeconds,
                                TweenParams params) {
  auto bounce = std::make_unique<BounceTween>(*this, target, rest, offset, outSeconds, backSeconds, std::move(params));
  // Only a bounce of the plain kind takes the inline step in OnAnimate; one with a delay or
  // several loops goes through the general Step.
  bounce->bounce_ = bounce->plain_;
  return Add(std::move(bounce));
}

TweenHandle TweenSystem::Value(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter,
                               float to, float duration, TweenParams params) {
  return AddValue<float>(std::move(target), std::move(getter), std::move(setter), to, duration, std::move(params));
}

TweenHandle TweenSystem::Value(TweenTarget target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                               Vector3 to, float duration, TweenParams params) {
  return AddValue<Vector3>(std::move(target), std::move(getter), std::move(setter), to, duration, std::move(params));
}

SequenceHandle TweenSystem::CreateSequence(TweenParams params) {
  return CreateSequence(TweenTarget(), std::move(params));
}

SequenceHandle TweenSystem::CreateSequence(TweenTarget target, TweenParams params) {
  if (params.speedBased) {
    Log::Warning("a sequence cannot be speed-based (its tweens can); the flag is ignored");
    params.speedBased = false;
  }
  auto sequence = std::make_unique<Sequence>(*this, std::move(target), std::move(params));
  SequenceHandle handle(sequence.get());
  Add(std::move(sequence));
  return handle;
}

TweenHandle TweenSystem::Add(std::unique_ptr<Tween> tween) {
  TweenHandle handle(tween.get());
  // May reallocate the list while OnAnimate or ForTarget is walking it; both go by index and hold
  // pointers to the tweens themselves, which do not move.
  tweens_.push_back(std::move(tween));
  return handle;
}

std::unique_ptr<Tween> TweenSystem::Adopt(Tween& tween) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const auto& p) { return p.get() == &tween; });
  if (it == tweens_.end()) return nullptr;
  return std::move(*it);  // the empty slot goes at the next collection
}

void TweenSystem::Kill(const TweenHandle& tween, bool complete) {
  if (Tween* t = tween.Get()) KillTween(*t, complete);
}

void TweenSystem::Pause(const TweenHandle& tween) {
  SetPaused(tween, true);
}
void TweenSystem::Play(const TweenHandle& tween) {
  SetPaused(tween, false);
}

void TweenSystem::SetPaused(const TweenHandle& tween, bool paused) {
  Tween* t = tween.Get();
  if (!t) return;
  if (t->parent_) {
    Log::Warning("a tween inside a sequence pauses and plays with its sequence; ignored");
    return;
  }
  t->paused_ = paused;
}

void TweenSystem::KillTween(Tween& tween, bool complete) {
  if (tween.killed_ || tween.completeKillPending_) return;
  // A completing kill asked for by the tween's own callback cannot run Complete in the middle of
  // the step that called it. It is noted, the handles are emptied, and the step carries it out
  // once its depth is back at zero; until then the check above ignores further kills.
  if (complete && tween.IsStepping() && !tween.IsTargetGone()) {
    tween.completeKillPending_ = true;
    tween.Expire();
    return;
  }
  {
    BusyScope busy(busy_);
    if (complete && !tween.IsTargetGone()) tween.Complete();
    // Asks again whether the target is gone, since callbacks run by Complete may have destroyed
    // it.
    tween.End(tween.IsTargetGone());
  }
  // A killed tween reads as gone at once; it is freed with the others at the next animate
  // phase, so killing many in one go (a whole board starting to fall) stays linear.
}

void TweenSystem::ForTarget(const void* id, const std::function<void(Tween&)>& action) {
  // Tweens made without a target have a null id too, so a null argument would match all of them.
  if (!id) return;
  {
    BusyScope busy(busy_);
    // Tweens made by the actions' callbacks are not part of the call.
    const std::size_t count = tweens_.size();
    // Nothing shrinks the list while the scope is held, so the count stays valid; a slot may still
    // turn null or dead on the way, hence the checks on each one.
    for (std::size_t i = 0; i < count; ++i) {
      Tween* t = tweens_[i].get();
      if (t && !t->killed_ && t->target_.id == id) action(*t);
    }
  }
  Collect();
}

void TweenSystem::OnAnimate() {
  World* world = World::CurrentOrNull();
  if (!world) return;
  const TimeState& time = world->time();
  // Whether the walk met an ended tween or the room of one a sequence took: most frames end none,
  // and their collection need not walk the list again. One ended behind the walk by a callback is
  // met, and freed, in the next frame's walk.
  bool ended = false;
  {
    BusyScope busy(busy_);
    // The size is read again each time round, so tweens added by callbacks are reached as well;
    // the frame check below passes over those made in this frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      Tween* t = tweens_[i].get();
      if (!t || t->killed_) {
        ended = true;
        continue;
      }
      if (t->paused_ || t->createdFrame_ == time.frameCount) continue;
      // A tween whose target is gone ends quietly in its own step, first thing.
      const double seconds = t->params_.unscaled ? time.unscaledDeltaTime : time.deltaTime;
      if (t->bounce_) {
        static_cast<BounceTween*>(t)->StepPlainBounce(seconds);
      } else {
        t->Step(seconds);
      }
      ended = ended || t->killed_;
    }
  }
  if (ended) Collect();
}

void TweenSystem::Collect() {
  if (busy_ > 0) return;
  std::erase_if(tweens_, [](const auto& t) { return !t || t->killed_; });
}

}  // namespace engine
