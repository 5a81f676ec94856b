#pragma once
// The group a block kind belongs to for the blast rules.

#include <cstdint>

namespace game {

enum class EBlockKind : std::int32_t {
  NONE = 0,
  NORMAL = 1,
  BOMB = 2,
  OBSTACLE = 3,
};

}  // namespace game
