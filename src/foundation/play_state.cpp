/*
 * Implements the checked counters and the reset that gives each play the same start, dropping
 * hooks left by the previous loop.
 */
#include "foundation/play_state.h"

#include <cstdio>
#include <cstdlib>

namespace game {

void PlayCounter::Raise(int amount) {
  value_ += amount;
}

void PlayCounter::Lower(int amount) {
  if (amount <= value_) {
    value_ -= amount;
    return;
  }
#ifndef NDEBUG
  std::fprintf(stderr, "PlayState: %s lowered by %d below zero (it was %d)\n", name_, amount, value_);
  std::abort();
#else
  value_ = 0;
#endif
}

void PlayState::Init() {
  for (PlayCounter* counter :
       {&AnimCount, &RainbowCount, &CollectAnimCount, &FireworkCount, &LavaCount, &BandageCount}) {
    // Reset also advances the generation, so the holder of an older raise can tell it no longer
    // counts.
    counter->Reset();
  }
  ObstacleActive = true;
  CameraIsMoving = false;
  ChangeLogicStateToPop = nullptr;
  ChangeLogicStateToDrop = nullptr;
  TapGate = nullptr;
}

}  // namespace game
