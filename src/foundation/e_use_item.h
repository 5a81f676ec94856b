#pragma once
// The booster chosen on the play HUD; the board's tap handler uses it instead of a group pop.

#include <cstdint>

namespace game {

enum class EUseItem : std::int32_t { NONE = 0, HAMMER = 1, CROSS = 2, BOMB = 3, COLOR = 4 };

}  // namespace game
