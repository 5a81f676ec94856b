/*
 * Checks how a stage record becomes a weighted table of blocks, and how a draw turns a table entry
 * into a new block. Decoding or adding fills the table with shared records; PickBlock walks the
 * weights with a given number, lets a colour function choose among the colours of the NORMAL
 * entries, and sets the turns of time bombs. Because the number and the colour function are passed
 * in, these draws are exact, while GetRandomBlock is tested over many draws from a seeded source.
 */
#include "board/stage_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/platform/random.h"
#include "foundation/stage_map_data.h"

namespace game {
namespace {

BlockInfoPtr Info(int id, int color) {
  return std::make_shared<BlockInfo>(id, color, 1, 0);
}

// The colour draw of a test: always the given index, and it remembers that it was asked.
struct ColorDraw {
  int index = 0;
  int asked = 0;
  // Stays -1 until a draw asks for a colour, so that never being asked cannot be mistaken for
  // being offered zero colours.
  int count = -1;
  // The function captures this object by pointer, so the ColorDraw must outlive it and stay in
  // place; what it counts lands here even when the function is copied.
  std::function<int(int)> Fn() {
    return [this](int c) {
      ++asked;
      count = c;
      return index;
    };
  }
};

// A spawn number reads as weight * 10000 + kind * 10 + colour: 2000216 is weight 200, kind 21,
// colour 6, and 243 has weight 0. Missions use the same layout with the count in front, so 150036
// is 15 of kind 3, colour 6.
TEST(StageInfo, DecodesSpawnTableAndMissionsOfAStageRecord) {
  StageMapData data;
  data.moveCount = 23;
  data.basicBlocks = {50003, 243, 2000216};
  data.missions = {150036, -1, 200001};
  const StageInfo info = StageInfo::FromMapData(data, 12);
  EXPECT_EQ(info.stageNumber, 12);
  EXPECT_EQ(info.moveCount, 23);
  ASSERT_EQ(info.GetBlocks().size(), 3u);
  struct Spawn {
    int id, color;
    float weight;
  };
  const Spawn expected[] = {{0, 3, 5.f}, {24, 3, 0.f}, {21, 6, 200.f}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& [block, weight] = info.GetBlocks()[i];
    EXPECT_EQ(block->ID, expected[i].id);
    EXPECT_EQ(block->color, expected[i].color);
    EXPECT_EQ(block->HP, 1);
    EXPECT_EQ(block->ETC, 0);
    EXPECT_EQ(weight, expected[i].weight);
  }
  // -1 is no mission: it does not become a mission of colour -1.
  ASSERT_EQ(info.GetMissions().size(), 2u);
  EXPECT_EQ(info.GetMissions()[0]->ID, 3);
  EXPECT_EQ(info.GetMissions()[0]->color, 6);
  EXPECT_EQ(info.GetMissions()[0]->count, 15);
  EXPECT_EQ(info.GetMissions()[1]->ID, 0);
  EXPECT_EQ(info.GetMissions()[1]->color, 1);
  EXPECT_EQ(info.GetMissions()[1]->count, 20);
}

TEST(StageInfo, TablesKeyRecordsByIdentity) {
  StageInfo info;
  const BlockInfoPtr red = Info(0, 0);
  info.AddBasicBlock(red, 1.f);
  info.AddBasicBlock(red, 5.f);
  info.AddBasicBlock(Info(0, 0), 2.f);  // equal values, another record
  ASSERT_EQ(info.GetBlocks().size(), 2u);
  // Adding a record that is already in the table is ignored, weight included: the first weight of
  // 1 stays and is neither replaced by 5 nor raised to 6.
  EXPECT_EQ(info.GetBlocks()[0].second, 1.f);

  const auto mission = std::make_shared<MissionKind>(0, 1, 10);
  info.AddMissions(mission);
  info.AddMissions(mission);
  info.AddMissions(std::make_shared<MissionKind>(0, 1, 10));
  EXPECT_EQ(info.GetMissions().size(), 2u);

  info.ClearBasicBlock();
  EXPECT_TRUE(info.GetBlocks().empty());
}

// The draw takes the first entry whose running total is at least r. The totals here are 0, 10 and
// 15, so 10 still belongs to OAK and 10.01 passes on to ICE.
TEST(StageInfo, WeightedDrawCoversTheClosedRangeAndTiesGoToTheEarlierEntry) {
  StageInfo info;
  info.AddBasicBlock(Info(8, 6), 0.f);   // BOX, weight 0
  info.AddBasicBlock(Info(9, 6), 10.f);  // OAK, weight 10
  info.AddBasicBlock(Info(12, 6), 5.f);  // ICE, weight 5: total 15
  struct Case {
    float r;
    int expectedId;
  };
  const Case cases[] = {
      {0.f, 8},                  // 0 <= 0: the weight-0 entry at the front is chosen
      {0.5f, 9},    {10.f, 9},   // exactly the running total goes to the earlier entry
      {10.01f, 12}, {15.f, 12},  // the upper end of [0, sum] is a valid draw
  };
  ColorDraw draw;
  for (const Case& c : cases) {
    const BlockInfoPtr block = info.PickBlock(c.r, draw.Fn());
    ASSERT_TRUE(block) << c.r;
    EXPECT_EQ(block->ID, c.expectedId) << c.r;
  }
  EXPECT_FALSE(StageInfo().PickBlock(0.f, draw.Fn())) << "an empty table gives nothing";
}

TEST(StageInfo, DrawRecoloursExactlyTheKindsThatTakeATableColour) {
  StageInfo info;
  info.AddBasicBlock(Info(0, 2), 1.f);  // NORMAL GREEN
  info.AddBasicBlock(Info(0, 4), 1.f);  // NORMAL PURPLE
  info.AddBasicBlock(Info(0, 2), 1.f);  // GREEN again: one colour, listed once
  const int recoloured[] = {0, 1, 2, 3, 4, 14, 21, 22, 24, 36};
  const int kept[] = {5, 6, 8, 9, 12, 13, 19, 20, 23, 25, 46};
  for (const int id : recoloured) {
    // Each kind gets its own copy of the table, so the entries added for earlier kinds do not
    // shift the weights.
    StageInfo table = info;
    table.AddBasicBlock(Info(id, 2), 100.f);
    ColorDraw draw{.index = 1};
    // The three NORMAL entries weigh 3 and the added one 100, so 103 is the upper end and lands on
    // the added entry. For kind 0 that entry is NORMAL too, but its GREEN is already listed and
    // the colour count stays 2.
    const BlockInfoPtr block = table.PickBlock(103.f, draw.Fn());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->ID, id);
    EXPECT_EQ(draw.count, 2) << "colours of NORMAL entries, each once";
    EXPECT_EQ(block->color, 4) << "kind " << id << " takes the second table colour";
  }
  for (const int id : kept) {
    StageInfo table = info;
    table.AddBasicBlock(Info(id, 2), 100.f);
    ColorDraw draw;
    const BlockInfoPtr block = table.PickBlock(103.f, draw.Fn());
    EXPECT_EQ(block->color, 2) << "kind " << id;
    // Index 0 would give GREEN, the very colour the entry has, so the colour check alone cannot
    // tell a kept colour from a drawn one; the number of calls does.
    EXPECT_EQ(draw.asked, 0) << "kind " << id << " draws no colour";
  }
}

// Kind 14 takes a table colour when there is one. Here the list is empty, so the colour function
// must not be called at all, as no index into it would be valid.
TEST(StageInfo, DrawWithoutNormalEntriesKeepsTheEntryColour) {
  StageInfo info;
  info.AddBasicBlock(Info(14, 3), 1.f);  // GLASS_COLOR BLUE, no NORMAL entry to take colours from
  ColorDraw draw;
  const BlockInfoPtr block = info.PickBlock(1.f, draw.Fn());
  ASSERT_TRUE(block);
  EXPECT_EQ(block->color, 3);
  EXPECT_EQ(draw.asked, 0);
}

// The expected turns fit 16 - (50 - moves) / 10 in integer division, except that 5, 7 and 9 moves
// give moves + 2. For 25 moves, 25 / 10 is 2 and the bomb gets 14; for 4 moves, 46 / 10 is 4 and
// it gets 12.
TEST(StageInfo, TimeBombTurnsFollowTheMoveCount) {
  struct Case {
    int moves, turns;
  };
  const Case cases[] = {{4, 12},  {5, 7},   {7, 9},   {9, 11},  {10, 12}, {20, 13},
                        {25, 14}, {30, 14}, {50, 16}, {55, 16}, {60, 17}, {0, 11}};  // 55: -5 / 10 truncates to 0
  for (const Case& c : cases) {
    EXPECT_EQ(StageInfo::TimeBombTurns(c.moves), c.turns) << c.moves << " moves";
    for (const int bomb : {21, 22}) {
      StageInfo info;
      info.moveCount = c.moves;
      // The NORMAL entry is there to supply a colour; with weight 0 it leaves the draw of 1 to the
      // bomb.
      info.AddBasicBlock(Info(0, 0), 0.f);
      info.AddBasicBlock(Info(bomb, 6), 1.f);
      ColorDraw draw;
      EXPECT_EQ(info.PickBlock(1.f, draw.Fn())->ETC, c.turns) << "kind " << bomb << ", " << c.moves << " moves";
    }
  }
}

TEST(StageInfo, RandomDrawReturnsANewRecordAndLeavesTheTableAlone) {
  // The fixed seed makes the 200 draws the same on each run, so the set of colours below does not
  // vary.
  engine::Random::InitState(7);
  StageInfo info;
  info.moveCount = 30;
  info.AddBasicBlock(Info(0, 0), 1.f);
  info.AddBasicBlock(Info(0, 3), 1.f);
  info.AddBasicBlock(Info(21, 6), 1.f);
  std::set<int> colors;
  for (int i = 0; i < 200; ++i) {
    const BlockInfoPtr block = info.GetRandomBlock();
    ASSERT_TRUE(block);
    // Records are compared by address: a draw must hand out a copy, since a drawn bomb gets a
    // colour and turns that would otherwise be written into the table entry.
    for (const auto& [entry, weight] : info.GetBlocks()) EXPECT_NE(block, entry);
    colors.insert(block->color);
  }
  EXPECT_EQ(colors, (std::set<int>{0, 3})) << "every draw takes one of the table's NORMAL colours";
  EXPECT_EQ(info.GetBlocks()[2].first->color, 6);
  EXPECT_EQ(info.GetBlocks()[2].first->ETC, 0);
}

TEST(StageInfo, ColourCountCountsDistinctNormalColours) {
  StageInfo info;
  EXPECT_EQ(info.GetColorCount(), 0);
  info.AddBasicBlock(Info(0, 0), 1.f);
  info.AddBasicBlock(Info(0, 5), 1.f);
  info.AddBasicBlock(Info(0, 0), 1.f);
  info.AddBasicBlock(Info(14, 2), 1.f);  // not NORMAL
  EXPECT_EQ(info.GetColorCount(), 2);
}

// The refill and the draw ask a colour by its place and whether a colour is the table's without
// making the list of colours: both answer as the list does.
TEST(StageInfo, ColourByPlaceAndMembershipAnswerAsTheListOfColours) {
  const std::vector<std::vector<std::pair<int, int>>> tables = {
      {},
      {{14, 2}},  // no NORMAL entry
      {{0, 3}},
      {{0, 0}, {0, 5}, {0, 0}, {14, 2}, {0, 2}},           // repeats, and another kind between
      {{14, 4}, {0, 4}, {9, 1}, {0, 1}, {0, 4}, {0, 70}},  // a colour beyond the usual range
  };
  for (std::size_t t = 0; t < tables.size(); ++t) {
    StageInfo info;
    for (const auto& [id, color] : tables[t]) info.AddBasicBlock(Info(id, color), 1.f);
    const std::vector<int> colors = info.GetColors();
    // The list of colours is the reference for the other two answers, so its length has to agree
    // before its places are asked one by one.
    ASSERT_EQ(info.GetColorCount(), static_cast<int>(colors.size())) << "table " << t;
    for (std::size_t i = 0; i < colors.size(); ++i) {
      EXPECT_EQ(info.GetColorAt(static_cast<int>(i)), colors[i]) << "table " << t << ", colour " << i;
    }
    // The range starts one below the first colour and ends on 70, which is listed in the last
    // table alone and must be denied by the others.
    for (int color = -1; color <= 70; ++color) {
      const bool listed = std::find(colors.begin(), colors.end(), color) != colors.end();
      EXPECT_EQ(info.HasColor(color), listed) << "table " << t << ", colour " << color;
    }
  }
}

}  // namespace
}  // namespace game
