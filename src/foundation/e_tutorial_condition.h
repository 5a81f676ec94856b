#pragma once
// What ends a chapter of the in-stage tutorial: a move on the chapter's group or a touch.

#include <cstdint>

namespace game {

enum class ETutorialCondition : std::int32_t { NONE = 0, SWAP = 1, TOUCH = 2 };

}  // namespace game
