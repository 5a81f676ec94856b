/*
 * Turns a layer's name into its EDepth value by a linear search of a fixed table. The values have
 * gaps, so each name is stored beside its value instead of being found by index.
 */
#include "foundation/e_depth.h"

#include <array>
#include <utility>

namespace game {

std::optional<EDepth> EDepthFromName(std::string_view name) {
  static constexpr std::array kMembers{
      std::pair{EDepth::NORMAL, std::string_view("NORMAL")},
      std::pair{EDepth::TOP, std::string_view("TOP")},
      std::pair{EDepth::TABLET, std::string_view("TABLET")},
      std::pair{EDepth::FLOOR, std::string_view("FLOOR")},
      std::pair{EDepth::OVER_RAIL, std::string_view("OVER_RAIL")},
      std::pair{EDepth::RELIC, std::string_view("RELIC")},
      std::pair{EDepth::BARRICADE, std::string_view("BARRICADE")},
      std::pair{EDepth::SPECIAL, std::string_view("SPECIAL")},
  };
  for (const auto& [depth, memberName] : kMembers) {
    if (memberName == name) return depth;
  }
  // Any name without an exact match ends here, "top" and "" included.
  return std::nullopt;
}

}  // namespace game
