#pragma once
// The colour of a block; NONE marks colourless blocks and obstacles.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class EColor : std::int32_t {
  RED = 0,
  YELLOW = 1,
  GREEN = 2,
  BLUE = 3,
  PURPLE = 4,
  ORANGE = 5,
  NONE = 6,
};

// Stage files and tables carry colours as numbers 0 to 6.
constexpr bool IsEColorValue(int value) {
  return value >= 0 && value <= static_cast<int>(EColor::NONE);
}
// The member of that exact (case-sensitive) name, or nothing.
std::optional<EColor> EColorFromName(std::string_view name);

}  // namespace game
