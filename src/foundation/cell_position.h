#pragma once
// A cell of the board as (column from the left, row from the top), and the one-cell step that
// each drop or ray direction makes. Rows grow downward, so UP is one row less.

#include <compare>
#include <cstddef>
#include <functional>

#include "foundation/e_direction.h"

namespace game {

struct CellPosition {
  int x = 0;
  int y = 0;

  constexpr CellPosition operator+(CellPosition o) const { return {x + o.x, y + o.y}; }
  constexpr CellPosition operator-(CellPosition o) const { return {x - o.x, y - o.y}; }
  constexpr auto operator<=>(const CellPosition&) const = default;

  // The step of one cell toward `direction`; (0, 0) for NONE and any value outside 0 to 7.
  static constexpr CellPosition Step(EDirection direction) {
    switch (direction) {
      case EDirection::UP:
        return {0, -1};
      case EDirection::LEFT:
        return {-1, 0};
      case EDirection::RIGHT:
        return {1, 0};
      case EDirection::DOWN:
        return {0, 1};
      case EDirection::UP_LEFT:
        return {-1, -1};
      case EDirection::UP_RIGHT:
        return {1, -1};
      case EDirection::DOWN_LEFT:
        return {-1, 1};
      case EDirection::DOWN_RIGHT:
        return {1, 1};
      default:
        return {0, 0};
    }
  }
};

struct CellPositionHash {
  std::size_t operator()(CellPosition p) const noexcept {
    return std::hash<long long>{}((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned>(p.y));
  }
};

}  // namespace game
