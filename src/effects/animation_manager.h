#pragma once
// The play scene's effect manager, as far as the board and the turn loop lean on it now: the
// two counters the turn loop waits on and the tuning values of block falls and swaps.

#include "foundation/singleton.h"

namespace game {

class AnimationManager : public Singleton<AnimationManager> {
 public:
  // Counted board animations running; each raise is matched by exactly one lower.
  inline static int AnimCount = 0;
  // Rainbows whose lightning is still running.
  inline static int RainbowCount = 0;

  float dropStartSpeed = 5.f;  // speed at the start of a fall, units per second
  float dropAcc = 11.f;        // fall acceleration, units per second squared
  float dropMaxSpeed = 8.f;    // fall speed cap
  float movingRange = 0.1f;    // squared distance below which a fall has reached its point
  float swapSpeed = 0.2f;      // seconds of a swap move

  // Both counters back to 0 (a test play stopped in the editor).
  void Clear() {
    AnimCount = 0;
    RainbowCount = 0;
  }
};

}  // namespace game
