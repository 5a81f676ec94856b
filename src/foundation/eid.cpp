/*
 * Translates between block kinds, their numbers and their names. All three functions walk one
 * constant table from the top and stop at the first match, so they agree on which members exist.
 * The names handed out are views of string literals and stay valid for the whole run.
 */
#include "foundation/eid.h"

#include <array>
#include <utility>

namespace game {
namespace {

using Entry = std::pair<EID, std::string_view>;

// Kept in step with the enum by hand: a member added to EID but not here fails IsEIDValue, has no
// name and cannot be found by one. The values have gaps (27 is followed by 32, 59 by 997), so a
// value cannot serve as an index.
constexpr std::array kMembers{
    Entry{EID::NONE, "NONE"},
    Entry{EID::NORMAL, "NORMAL"},
    Entry{EID::HORIZONTAL, "HORIZONTAL"},
    Entry{EID::VERTICAL, "VERTICAL"},
    Entry{EID::RHOMBUS, "RHOMBUS"},
    Entry{EID::X, "X"},
    Entry{EID::COLOR_BOMB, "COLOR_BOMB"},
    Entry{EID::FISH, "FISH"},
    Entry{EID::BLANK, "BLANK"},
    Entry{EID::BOX, "BOX"},
    Entry{EID::OAK, "OAK"},
    Entry{EID::GOLD, "GOLD"},
    Entry{EID::JAM, "JAM"},
    Entry{EID::ICE, "ICE"},
    Entry{EID::BOX_COLOR, "BOX_COLOR"},
    Entry{EID::GLASS_COLOR, "GLASS_COLOR"},
    Entry{EID::SPECIAL_TILE, "SPECIAL_TILE"},
    Entry{EID::BIG_SIDE, "BIG_SIDE"},
    Entry{EID::BIG_SIDE_COLOR, "BIG_SIDE_COLOR"},
    Entry{EID::BIG_SIDE_DIRECTION, "BIG_SIDE_DIRECTION"},
    Entry{EID::LAVA, "LAVA"},
    Entry{EID::JAIL, "JAIL"},
    Entry{EID::TIMEBOMB_ICE, "TIMEBOMB_ICE"},
    Entry{EID::TIMEBOMB_LAVA, "TIMEBOMB_LAVA"},
    Entry{EID::BANDAGE, "BANDAGE"},
    Entry{EID::GIFTBOX, "GIFTBOX"},
    Entry{EID::DROP_RELIC1, "DROP_RELIC1"},
    Entry{EID::DROP_RELIC2, "DROP_RELIC2"},
    Entry{EID::TARGET_RELIC, "TARGET_RELIC"},
    Entry{EID::TABLET_FLOOR, "TABLET_FLOOR"},
    Entry{EID::BARRICADE, "BARRICADE"},
    Entry{EID::TUNNEL_ENTRANCE, "TUNNEL_ENTRANCE"},
    Entry{EID::TUNNEL_EXIT, "TUNNEL_EXIT"},
    Entry{EID::CHAMELEON, "CHAMELEON"},
    Entry{EID::RAIL, "RAIL"},
    Entry{EID::SHIELD, "SHIELD"},
    Entry{EID::RELIC_IN_INVISIBLE_BOX, "RELIC_IN_INVISIBLE_BOX"},
    Entry{EID::INVISIBLE_BOX, "INVISIBLE_BOX"},
    Entry{EID::GEAR, "GEAR"},
    Entry{EID::GEAR_CORE, "GEAR_CORE"},
    Entry{EID::TABLET, "TABLET"},
    Entry{EID::DROP_RELIC3, "DROP_RELIC3"},
    Entry{EID::ACTINIARIA, "ACTINIARIA"},
    Entry{EID::CLAM, "CLAM"},
    Entry{EID::RAIL_COVER, "RAIL_COVER"},
    Entry{EID::METAL_BOX, "METAL_BOX"},
    Entry{EID::TURN_BOX, "TURN_BOX"},
    Entry{EID::FIZZ, "FIZZ"},
    Entry{EID::DOUBLE, "DOUBLE"},
    Entry{EID::METAL_GRAVITY, "METAL_GRAVITY"},
    Entry{EID::BIG_RELIC, "BIG_RELIC"},
    Entry{EID::RAIL_TOP, "RAIL_TOP"},
    Entry{EID::INVERSE_GRAVITY, "INVERSE_GRAVITY"},
    Entry{EID::INVERSE_COLOR, "INVERSE_COLOR"},
    Entry{EID::SOAP, "SOAP"},
    Entry{EID::IRONBLOCKBLIND, "IRONBLOCKBLIND"},
    Entry{EID::CLIMBRELIC, "CLIMBRELIC"},
    Entry{EID::NORMAL_ROCKET, "NORMAL_ROCKET"},
    Entry{EID::NORMAL_RHOMBUS, "NORMAL_RHOMBUS"},
    Entry{EID::NORMAL_COLOR, "NORMAL_COLOR"},
};

}  // namespace

// A range check would not do: 28 lies between the smallest and the largest member, yet no row
// holds it and the result is false. -1 passes, because NONE has a row.
bool IsEIDValue(int value) {
  for (const auto& [id, name] : kMembers) {
    if (static_cast<int>(id) == value) return true;
  }
  return false;
}

std::optional<EID> EIDFromName(std::string_view name) {
  for (const auto& [id, memberName] : kMembers) {
    if (memberName == name) return id;
  }
  // Distinct from EID::NONE, which is what the name "NONE" gives.
  return std::nullopt;
}

std::string_view EIDName(EID id) {
  for (const auto& [member, name] : kMembers) {
    if (member == id) return name;
  }
  // Reached by a number cast to EID without a row, such as 30.
  return {};
}

}  // namespace game
