#pragma once
// A special as a bit value: the sum of two of them keys the table of combinations.

#include <cstdint>

namespace game {

enum class EItem : std::int32_t {
  HORIZONTAL_BOMB = 1,
  VERTICAL_BOMB = 4,
  RHOMBUS_BOMB = 16,
  X_BOMB = 64,
  COLOR_BOMB = 256,
  FISH = 1024,
  NONE = 4096,
};

}  // namespace game
