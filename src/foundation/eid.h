#pragma once
// The kind of a block or board object. It indexes rule records, sprites, pool templates,
// particles, sounds and missions, and is the kind number written in stage files.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class EID : std::int32_t {
  NONE = -1,
  NORMAL = 0,
  HORIZONTAL = 1,
  VERTICAL = 2,
  RHOMBUS = 3,
  X = 4,
  COLOR_BOMB = 5,
  FISH = 6,
  BLANK = 7,
  BOX = 8,
  OAK = 9,
  GOLD = 10,
  JAM = 11,
  ICE = 12,
  BOX_COLOR = 13,
  GLASS_COLOR = 14,
  SPECIAL_TILE = 15,
  BIG_SIDE = 16,
  BIG_SIDE_COLOR = 17,
  BIG_SIDE_DIRECTION = 18,
  LAVA = 19,
  JAIL = 20,
  TIMEBOMB_ICE = 21,
  TIMEBOMB_LAVA = 22,
  BANDAGE = 23,
  GIFTBOX = 24,
  DROP_RELIC1 = 25,
  DROP_RELIC2 = 26,
  TARGET_RELIC = 27,
  TABLET_FLOOR = 32,
  BARRICADE = 33,
  TUNNEL_ENTRANCE = 34,
  TUNNEL_EXIT = 35,
  CHAMELEON = 36,
  RAIL = 37,
  SHIELD = 38,
  RELIC_IN_INVISIBLE_BOX = 39,
  INVISIBLE_BOX = 40,
  GEAR = 41,
  GEAR_CORE = 42,
  TABLET = 43,
  DROP_RELIC3 = 44,
  ACTINIARIA = 45,
  CLAM = 46,
  RAIL_COVER = 47,
  METAL_BOX = 48,
  TURN_BOX = 49,
  FIZZ = 50,
  DOUBLE = 51,
  METAL_GRAVITY = 52,
  BIG_RELIC = 53,
  RAIL_TOP = 54,
  INVERSE_GRAVITY = 55,
  INVERSE_COLOR = 56,
  SOAP = 57,
  IRONBLOCKBLIND = 58,
  CLIMBRELIC = 59,
  NORMAL_ROCKET = 997,
  NORMAL_RHOMBUS = 998,
  NORMAL_COLOR = 999,
};

// True when `value` is the value of a member (stage files and tables carry kinds as numbers).
bool IsEIDValue(int value);
// The member of that exact (case-sensitive) name, or nothing.
std::optional<EID> EIDFromName(std::string_view name);
// The member's name; "" for a value that is no member.
std::string_view EIDName(EID id);

}  // namespace game
