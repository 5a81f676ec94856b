/*
 * Checks the decimal packing of stage values by splitting packed integers into parts and joining
 * them again. The first four tests decode a table of integers, compare the parts, then encode and
 * expect the starting integer, so a change made to one direction alone fails. The last test fills
 * a StageMapData by hand and checks which entries ReadStageObjects takes from its three parallel
 * arrays.
 */
#include "foundation/stage_encoding.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/stage_map_data.h"

namespace game {
namespace {

TEST(StageEncoding, SpawnEntriesPackWeightKindAndColour) {
  struct Case {
    int value, id, color, weight;
  };
  // A value is weight * 10000 + id * 10 + colour: 2000216 gives weight 200, and the remaining 216
  // gives id 21 and colour 6.
  const Case cases[] = {
      {50003, 0, 3, 5},       // NORMAL BLUE, weight 5
      {10000, 0, 0, 1},       // NORMAL RED, weight 1
      {2000216, 21, 6, 200},  // TIMEBOMB_ICE colourless, weight 200
      {243, 24, 3, 0},        // GIFTBOX with weight 0
  };
  for (const Case& c : cases) {
    const SpawnCode code = DecodeSpawn(c.value);
    EXPECT_EQ(code.id, c.id) << c.value;
    EXPECT_EQ(code.color, c.color) << c.value;
    EXPECT_EQ(code.weight, c.weight) << c.value;
    EXPECT_EQ(EncodeSpawn(c.id, c.color, c.weight), c.value);
  }
}

TEST(StageEncoding, MissionsPackCountKindAndColour) {
  struct Case {
    int value, id, color, count;
  };
  // Same layout as a spawn value with the count in the weight's place: 400256 is 40 * 10000 + 25 *
  // 10 + 6.
  const Case cases[] = {
      {150036, 3, 6, 15},   // 15 bombs, colourless
      {200001, 0, 1, 20},   // 20 yellow blocks
      {400256, 25, 6, 40},  // 40 relics
      {90096, 9, 6, 9},     // 9 oaks
  };
  for (const Case& c : cases) {
    const MissionCode code = DecodeMission(c.value);
    EXPECT_EQ(code.id, c.id) << c.value;
    EXPECT_EQ(code.color, c.color) << c.value;
    EXPECT_EQ(code.count, c.count) << c.value;
    EXPECT_EQ(EncodeMission(c.id, c.color, c.count), c.value);
  }
}

TEST(StageEncoding, TilesPackDropDirectionAndKind) {
  struct Case {
    int value;
    ETileKind kind;
    EDirection direction;
  };
  // The tens digit is the direction and the units digit the kind: 13 is direction 1, LEFT, with
  // kind 3, END.
  const Case cases[] = {
      {34, ETileKind::LADDER, EDirection::DOWN}, {2, ETileKind::START, EDirection::UP},
      {0, ETileKind::NORMAL, EDirection::UP},    {31, ETileKind::VOID, EDirection::DOWN},
      {13, ETileKind::END, EDirection::LEFT},    {22, ETileKind::START, EDirection::RIGHT},
  };
  for (const Case& c : cases) {
    const TileCode code = DecodeTile(c.value);
    EXPECT_EQ(code.kind, c.kind) << c.value;
    EXPECT_EQ(code.dropDirection, c.direction) << c.value;
    EXPECT_EQ(EncodeTile(c.kind, c.direction), c.value);
  }
}

TEST(StageEncoding, ObjectPartsPackCellKindExtraColourAndHp) {
  // A tunnel entrance at (3, 4) leading to (3, 8); a rail at (10, 2) of power 2, kind 7,
  // order 5 with the remove flag; a colourless oak with 2 hit points.
  struct Case {
    int xy, etcId, colorHp;
    StageObject expected;
  };
  // The three integers are x * 100 + y, etc * 1000 + id and colour * 100 + hp. In 51037 the id is
  // 37 and etc is 51, order 5 then flag 1; 207 puts the rail's power in color and its kind in hp.
  const Case cases[] = {
      {304, 308034, 601, {3, 4, 34, 308, 6, 1}},
      {1002, 51037, 207, {10, 2, 37, 51, 2, 7}},
      {0, 9, 602, {0, 0, 9, 0, 6, 2}},
  };
  for (const Case& c : cases) {
    const StageObject o = StageObject::Decode(c.xy, c.etcId, c.colorHp);
    EXPECT_EQ(o.x, c.expected.x);
    EXPECT_EQ(o.y, c.expected.y);
    EXPECT_EQ(o.id, c.expected.id);
    EXPECT_EQ(o.etc, c.expected.etc);
    EXPECT_EQ(o.color, c.expected.color);
    EXPECT_EQ(o.hp, c.expected.hp);
    EXPECT_EQ(o.XY(), c.xy);
    EXPECT_EQ(o.EtcID(), c.etcId);
    EXPECT_EQ(o.ColorHp(), c.colorHp);
  }
}

TEST(StageEncoding, ObjectListEndsAtFirstMinusOneAndSkipsBeyondShorterArrays) {
  struct Case {
    const char* name;
    std::vector<int> xy, etcId, colorHp;
    std::vector<int> expectedCells;  // the XY of every entry read, in order
  };
  // A -1 in one array ends the list for all three, so the rows place it in a different array in
  // turn.
  const Case cases[] = {
      {"lengths 5, 5 and 3 read entries 0 to 2", {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}, {1, 1, 1}, {0, 1, 2}},
      {"-1 in object_EtcID at index 4 ends the list", {0, 1, 2, 3, 4}, {0, 0, 0, 0, -1}, {1, 1, 1, 1, 1}, {0, 1, 2, 3}},
      {"-1 in object_XY ends the list whatever follows", {0, -1, 2}, {0, 0, 0}, {1, 1, 1}, {0}},
      {"-1 in object_ColorHp ends the list", {5, 6, 7}, {0, 0, 0}, {1, -1, 1}, {5}},
      {"a longer object_EtcID adds nothing", {0, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 1}},
      {"empty arrays read nothing", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    StageMapData data;
    data.object_XY = c.xy;
    data.object_EtcID = c.etcId;
    data.object_ColorHp = c.colorHp;
    std::vector<int> cells;
    for (const StageObject& o : ReadStageObjects(data)) cells.push_back(o.XY());
    EXPECT_EQ(cells, c.expectedCells) << c.name;
  }
}

}  // namespace
}  // namespace game
