#pragma once
// A direction on the board: the four sides, the four diagonals, and NONE.
// Cells count rows from the top, so UP is one row less.

#include <cstdint>

namespace game {

enum class EDirection : std::int32_t {
  UP = 0,
  LEFT = 1,
  RIGHT = 2,
  DOWN = 3,
  UP_LEFT = 4,
  UP_RIGHT = 5,
  DOWN_LEFT = 6,
  DOWN_RIGHT = 7,
  NONE = 8,
};

// The straight side facing `d` (UP and DOWN, LEFT and RIGHT); NONE for a diagonal or NONE.
constexpr EDirection Opposite(EDirection d) {
  switch (d) {
    case EDirection::UP:
      return EDirection::DOWN;
    case EDirection::DOWN:
      return EDirection::UP;
    case EDirection::LEFT:
      return EDirection::RIGHT;
    case EDirection::RIGHT:
      return EDirection::LEFT;
    default:
      return EDirection::NONE;
  }
}

}  // namespace game
