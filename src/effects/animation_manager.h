#pragma once
// The play scene's effect manager, as far as the board and the turn loop lean on it now: the
// tuning values of block falls and swaps. The counters the loop waits on are the play state's.

#include "foundation/singleton.h"

namespace game {

class AnimationManager : public Singleton<AnimationManager> {
 public:
  float dropStartSpeed = 5.f;  // speed at the start of a fall, units per second
  float dropAcc = 11.f;        // fall acceleration, units per second squared
  float dropMaxSpeed = 8.f;    // fall speed cap
  float movingRange = 0.1f;    // squared distance below which a fall has reached its point
  float swapSpeed = 0.2f;      // seconds of a swap move
};

}  // namespace game
