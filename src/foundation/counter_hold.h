#pragma once
// One raise of a play counter, held by whatever started the counted work: it lowers the counter
// exactly once, when released or when the hold itself goes (a routine that is stopped, an owner
// destroyed), so no path leaves the turn loop waiting. A hold from before the play's start
// (which resets the counters) lowers nothing.

#include <utility>

#include "foundation/play_state.h"

namespace game {

class CounterHold {
 public:
  CounterHold() = default;
  // Raises `counter` by one and holds that raise.
  static CounterHold Raise(PlayCounter& counter) {
    counter.Raise();
    return CounterHold(counter);
  }
  CounterHold(CounterHold&& other) noexcept
      : counter_(std::exchange(other.counter_, nullptr)), generation_(other.generation_) {}
  CounterHold& operator=(CounterHold&& other) noexcept {
    if (this != &other) {
      Release();
      counter_ = std::exchange(other.counter_, nullptr);
      generation_ = other.generation_;
    }
    return *this;
  }
  CounterHold(const CounterHold&) = delete;
  CounterHold& operator=(const CounterHold&) = delete;
  ~CounterHold() { Release(); }

  void Release() {
    PlayCounter* counter = std::exchange(counter_, nullptr);
    if (counter && counter->Generation() == generation_) counter->Lower();
  }
  bool IsHeld() const { return counter_ != nullptr; }

 private:
  explicit CounterHold(PlayCounter& counter) : counter_(&counter), generation_(counter.Generation()) {}

  PlayCounter* counter_ = nullptr;
  unsigned generation_ = 0;
};

}  // namespace game
