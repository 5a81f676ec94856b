#pragma once
// The animator controllers of the obstacle templates: the plain obstacle's ("Obstacle": the
// lava's spread, and the parameters the obstacle kinds set), the chameleon's colour change
// ("Chameleon") and the duck pond's box and duck ("DuckPond"). Their timings are tunables of the
// look, not of the rules.

#include "engine/core/world.h"

namespace game {

inline constexpr float kLavaSpreadSeconds = 0.3f;
inline constexpr float kChameleonChangeSeconds = 0.3f;

void RegisterObstacleAnimations(engine::World& world);

}  // namespace game
