/*
 * Holds the block kinds and the board's layers to fixed names and numbers. One table of pairs
 * drives the first test through all three lookups, so each is checked against a literal and not
 * just against the others. The second test feeds in numbers and spellings that the table lacks,
 * and the third does the same work for the layers on a list of its own. The tests share nothing
 * but the constant table and can run in any order.
 */
#include "foundation/eid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/e_depth.h"

namespace game {
namespace {

// The kinds as stage files, tables and missions number them.
const std::pair<const char*, int> kKinds[] = {
    {"NONE", -1},
    {"NORMAL", 0},
    {"HORIZONTAL", 1},
    {"VERTICAL", 2},
    {"RHOMBUS", 3},
    {"X", 4},
    {"COLOR_BOMB", 5},
    {"FISH", 6},
    {"BLANK", 7},
    {"BOX", 8},
    {"OAK", 9},
    {"GOLD", 10},
    {"JAM", 11},
    {"ICE", 12},
    {"BOX_COLOR", 13},
    {"GLASS_COLOR", 14},
    {"SPECIAL_TILE", 15},
    {"BIG_SIDE", 16},
    {"BIG_SIDE_COLOR", 17},
    {"BIG_SIDE_DIRECTION", 18},
    {"LAVA", 19},
    {"JAIL", 20},
    {"TIMEBOMB_ICE", 21},
    {"TIMEBOMB_LAVA", 22},
    {"BANDAGE", 23},
    {"GIFTBOX", 24},
    {"DROP_RELIC1", 25},
    {"DROP_RELIC2", 26},
    {"TARGET_RELIC", 27},
    {"TABLET_FLOOR", 32},
    {"BARRICADE", 33},
    {"TUNNEL_ENTRANCE", 34},
    {"TUNNEL_EXIT", 35},
    {"CHAMELEON", 36},
    {"RAIL", 37},
    {"SHIELD", 38},
    {"RELIC_IN_INVISIBLE_BOX", 39},
    {"INVISIBLE_BOX", 40},
    {"GEAR", 41},
    {"GEAR_CORE", 42},
    {"TABLET", 43},
    {"DROP_RELIC3", 44},
    {"ACTINIARIA", 45},
    {"CLAM", 46},
    {"RAIL_COVER", 47},
    {"METAL_BOX", 48},
    {"TURN_BOX", 49},
    {"FIZZ", 50},
    {"DOUBLE", 51},
    {"METAL_GRAVITY", 52},
    {"BIG_RELIC", 53},
    {"RAIL_TOP", 54},
    {"INVERSE_GRAVITY", 55},
    {"INVERSE_COLOR", 56},
    {"SOAP", 57},
    {"IRONBLOCKBLIND", 58},
    {"CLIMBRELIC", 59},
    {"NORMAL_ROCKET", 997},
    {"NORMAL_RHOMBUS", 998},
    {"NORMAL_COLOR", 999},
};

TEST(EID, NamesAndValuesMatchTheKindTable) {
  for (const auto& [name, value] : kKinds) {
    const auto id = EIDFromName(name);
    // Stops the test on an unknown name, because the next line dereferences the result.
    ASSERT_TRUE(id) << name;
    EXPECT_EQ(static_cast<int>(*id), value) << name;
    EXPECT_EQ(EIDName(static_cast<EID>(value)), name);
    EXPECT_TRUE(IsEIDValue(value)) << value;
  }
}

TEST(EID, GapsAndWrongCaseAreNoKind) {
  // 28 to 31 lie between TARGET_RELIC (27) and TABLET_FLOOR (32), 60 to 996 between CLIMBRELIC
  // (59) and NORMAL_ROCKET (997). A plain range check from -1 to 999 would therefore fail here.
  for (const int gap : {-2, 28, 29, 30, 31, 60, 500, 996, 1000}) {
    EXPECT_FALSE(IsEIDValue(gap)) << gap;
    EXPECT_EQ(EIDName(static_cast<EID>(gap)), "") << gap;
  }
  // A name must match exactly, with no case folding or trimming. "9" is the number of OAK, but
  // digits are not accepted as a name.
  for (const char* name : {"oak", "Oak", " OAK", "OAK ", "", "9"}) EXPECT_FALSE(EIDFromName(name)) << name;
}

TEST(EDepth, LayersAreNamedWithTheirValues) {
  const std::pair<const char*, int> layers[] = {{"NORMAL", 10},     {"TOP", 20},        {"TABLET", 150},
                                                {"FLOOR", 200},     {"OVER_RAIL", 300}, {"RELIC", 700},
                                                {"BARRICADE", 850}, {"SPECIAL", 900}};
  for (const auto& [name, value] : layers) {
    const auto depth = EDepthFromName(name);
    ASSERT_TRUE(depth) << name;
    EXPECT_EQ(static_cast<int>(*depth), value) << name;
  }
  EXPECT_FALSE(EDepthFromName("normal"));
  // 10 is the value of NORMAL, yet its digits do not name the layer.
  EXPECT_FALSE(EDepthFromName("10"));
}

}  // namespace
}  // namespace game
