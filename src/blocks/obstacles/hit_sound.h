#pragma once
// The sound an obstacle makes when it takes a hit, by kind and the hit points left after it.

#include <string_view>

#include "foundation/eid.h"

namespace game {

// The clip's name, or "" for a kind that makes no sound at that level.
std::string_view ObstacleHitSound(EID kind, int hpAfter);

}  // namespace game
