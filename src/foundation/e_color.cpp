#include "foundation/e_color.h"

#include <array>

namespace game {

std::optional<EColor> EColorFromName(std::string_view name) {
  // In value order, so the index is the value.
  static constexpr std::array<std::string_view, 7> kNames{"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE", "NONE"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<EColor>(i);
  }
  return std::nullopt;
}

}  // namespace game
