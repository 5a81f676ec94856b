#pragma once
// Makes, owns and advances every tween of a world, in the animate phase. A tween does not move
// in the frame it was made in, so a tween of d seconds ends in the frame a d-second wait of a
// routine started alongside it ends. Scaled time unless the params ask for unscaled.
//
//   auto& tweens = world().GetSystem<TweenSystem>();
//   TweenHandle fade = tweens.Fade(*renderer, 0.f, 0.5f, {.delay = 0.2f, .ease = Ease::Linear});
//   SequenceHandle bounce = tweens.CreateSequence({.ease = Ease::OutQuart});
//   bounce->Append(tweens.Move(transform(), up, 0.3f)).Append(tweens.Move(transform(), rest, 0.2f));
//
// A tween whose target is destroyed (or handed out again by a pool) ends quietly, without
// callbacks. Killing any tween, target or sequence from inside a callback is safe.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/sequence.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

class Tintable;

class TweenSystem : public WorldSystem {
 public:
  TweenSystem();
  ~TweenSystem() override;

  // Position in the world, and relative to the parent.
  TweenHandle Move(Transform& target, Vector3 to, float duration, TweenParams params = {});
  TweenHandle LocalMove(Transform& target, Vector3 to, float duration, TweenParams params = {});
  TweenHandle Scale(Transform& target, Vector3 to, float duration, TweenParams params = {});
  // Rotation about the view axis in the world, in degrees; runs through every degree between.
  TweenHandle Rotate(Transform& target, float toDegrees, float duration, TweenParams params = {});
  // Alpha of the colour. A tintable that is no component has no lifetime the tween can watch.
  TweenHandle Fade(Tintable& target, float toAlpha, float duration, TweenParams params = {});
  // Out from `rest` along `offset` in `outSeconds` and straight back in `backSeconds`, in the world,
  // the legs laid out in the eased time of the whole (see BounceTween).
  TweenHandle Bounce(Transform& target, Vector3 rest, Vector3 offset, float outSeconds, float backSeconds,
                     TweenParams params = {});
  // Any value through a getter and a setter; `target` names it and bounds its lifetime.
  TweenHandle Value(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration, TweenParams params = {});
  TweenHandle Value(TweenTarget target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 to, float duration, TweenParams params = {});
  // A tween of a kind of its own: `Kind` derives from Tween and is made with this system and
  // `args`. It steps in creation order with every other tween.
  template <class Kind, class... Args>
  TweenHandle Start(Args&&... args) {
    return Add(std::make_unique<Kind>(*this, std::forward<Args>(args)...));
  }
  // A sequence goes by the target of its first tween; one of only intervals and callbacks is given
  // the target it belongs to, so that its callbacks end with it.
  SequenceHandle CreateSequence(TweenParams params = {});
  SequenceHandle CreateSequence(TweenTarget target, TweenParams params = {});

  // By handle; an empty handle does nothing. Completing first puts the tween at its end and
  // fires its completion. A tween inside a sequence is killed alone and leaves its room empty.
  void Kill(const TweenHandle& tween, bool complete = false);
  void Pause(const TweenHandle& tween);
  void Play(const TweenHandle& tween);

  // By target: every tween and sequence (a sequence goes by its first tween's target) made for
  // this object, transform or component, compared as the same object.
  template <class T>
  void KillTweensOf(const T* target, bool complete = false) {
    ForTarget(TweenTargetId(target), [&](Tween& t) { KillTween(t, complete); });
  }
  template <class T>
  void PauseTweensOf(const T* target) {
    ForTarget(TweenTargetId(target), [](Tween& t) { t.paused_ = true; });
  }
  template <class T>
  void PlayTweensOf(const T* target) {
    ForTarget(TweenTargetId(target), [](Tween& t) { t.paused_ = false; });
  }

  void OnAnimate() override;

 private:
  friend class Sequence;

  template <class V>
  TweenHandle AddValue(TweenTarget target, std::function<V()> getter, std::function<void(V)> setter, V to,
                       float duration, TweenParams&& params);
  TweenHandle Add(std::unique_ptr<Tween> tween);
  // Hands a top-level tween over to a sequence.
  std::unique_ptr<Tween> Adopt(Tween& tween);
  void KillTween(Tween& tween, bool complete);
  void SetPaused(const TweenHandle& tween, bool paused);
  void ForTarget(const void* id, const std::function<void(Tween&)>& action);
  // Frees ended tweens, unless a tween's code is still on the stack.
  void Collect();

  std::vector<std::unique_ptr<Tween>> tweens_;  // creation order; null where a sequence took one
  int busy_ = 0;
};

}  // namespace engine
