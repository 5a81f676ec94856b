#pragma once
// The blocks listed on one cell, in the order they were put there. A cell holds one block per
// layer and seldom more than two, so the first few handles live inside the cell itself, where
// the drop tests of every drop step read them without reaching for a separate allocation.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace game {

class GameBlock;

class BlockSlots {
 public:
  using Slot = engine::Handle<GameBlock>;

  BlockSlots() = default;
  // `items` points into the object itself, so it is neither copied nor moved.
  BlockSlots(const BlockSlots&) = delete;
  BlockSlots& operator=(const BlockSlots&) = delete;

  const Slot* begin() const { return items; }
  const Slot* end() const { return items + count; }
  Slot* begin() { return items; }
  Slot* end() { return items + count; }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const Slot& operator[](std::size_t i) const { return begin()[i]; }

  void push_back(Slot slot) {
    if (!spilled && count == inlined.size()) {
      // A handle whose block is gone reads as empty to every walk: dropping it changes nothing.
      const Slot* kept = std::remove_if(inlined.begin(), inlined.end(), [](const Slot& s) { return !s; });
      count = static_cast<std::uint32_t>(kept - inlined.data());
      std::fill(inlined.begin() + count, inlined.end(), Slot{});
    }
    if (!spilled && count == inlined.size()) {
      spilled = std::make_unique<std::vector<Slot>>(inlined.begin(), inlined.end());
      inlined.fill(Slot{});
    }
    if (spilled) {
      spilled->push_back(slot);
      items = spilled->data();
    } else {
      inlined[count] = slot;
    }
    ++count;
  }
  // Takes the handle at `at` out; the ones after it move up in order.
  void erase(const Slot* at) {
    Slot* first = items + (at - items);
    std::move(first + 1, end(), first);
    --count;
    if (spilled) {
      spilled->pop_back();
    } else {
      inlined[count] = Slot{};
    }
  }
  void clear() {
    inlined.fill(Slot{});
    spilled.reset();
    items = inlined.data();
    count = 0;
  }

 private:
  std::uint32_t count = 0;
  std::array<Slot, 3> inlined{};
  Slot* items = inlined.data();
  // Every handle once more are listed than fit inside (until the cell is cleared).
  std::unique_ptr<std::vector<Slot>> spilled;
};

}  // namespace game
