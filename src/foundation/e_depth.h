#pragma once
// The layer a block lies on within its cell; a cell holds at most one block per layer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class EDepth : std::int32_t {
  NORMAL = 10,
  TOP = 20,
  TABLET = 150,
  FLOOR = 200,
  OVER_RAIL = 300,
  RELIC = 700,
  BARRICADE = 850,
  SPECIAL = 900,
};

// The member of that exact (case-sensitive) name, or nothing.
std::optional<EDepth> EDepthFromName(std::string_view name);

}  // namespace game
