#pragma once
// How a collected mission item flies to its icon on the HUD: the flight's kind, its time and
// the sound played before it, by the item's kind.

#include <string_view>

#include "foundation/eid.h"

namespace game {

struct MissionItemFlight {
  int kind = 0;            // 0 plain, 1 oscillating, 2 picture (the item passes no sprite)
  float moveTime = 0.f;    // seconds
  std::string_view sound;  // clip played as the flight starts; empty for none
};

MissionItemFlight MissionItemFlightOf(EID id);

}  // namespace game
