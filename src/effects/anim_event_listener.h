#pragma once
// What effect animations call while they play: board shakes, the bursts of the big bomb and the
// double rainbow, the end of a counted animation, the return to the pool and a reward's shine.
// A counted effect is handed the raise of AnimCount that its EndAnim lowers; the raise also goes
// when the object is hidden or destroyed before, so the turn loop is never left waiting.

#include "engine/core/component.h"
#include "foundation/counter_hold.h"

namespace game {

// What a reward's shine starts on (the screens' shining item): the listener's ShineItem calls it
// on the first child of its object.
class ShineTarget : public engine::Component {
 public:
  virtual void StartShine() = 0;
};

class AnimEventListener : public engine::Component {
 public:
  // Takes over a raise of AnimCount; EndAnim lowers it. A second hold lowers the first.
  void Hold(CounterHold hold) { hold_ = std::move(hold); }
  bool IsHolding() const { return hold_.IsHeld(); }

  void StartAnim() {}
  // Lowers the held raise, once; without one nothing.
  void EndAnim() { hold_.Release(); }
  void BoardShaking(float time, float strength);
  void RocketPop();
  void BigBombPop();
  void BigRainPop();
  // Back to the pool, which destroys it; an object the pool does not know is only hidden.
  void SetActiveFalse();
  void ShineItem();

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
  void OnDisable() override { hold_.Release(); }

 private:
  CounterHold hold_;
};

}  // namespace game
