#pragma once
// What a board cell is: a plain cell, a hole, the start or end of a drop lane, or a ladder
// that falling blocks pass over.

#include <cstdint>

namespace game {

enum class ETileKind : std::int32_t {
  NORMAL = 0,
  VOID = 1,
  START = 2,
  END = 3,
  LADDER = 4,
};

}  // namespace game
