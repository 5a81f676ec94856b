/*
 * Checks how a board tile chooses the special item that enters in place of its base block. Tables
 * of weighted rows come from a settings file, a table is looked up by its index, a roll walks its
 * rows taking off each row's chance, and the chosen row then settles the colour. The first tests
 * call these steps as static functions on rows built by hand. The later ones load tables through a
 * component in a world, where a second component shares what the first has read.
 */
#include "board/special_tile_item_list.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/e_color.h"
#include "foundation/eid.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

// Fixes HP at 1 and ETC at 0, so that a test states just the kind, the colour and the chance. Each
// call makes its own records, so two rows never share a BlockInfo.
SpecialItemStatusPtr Row(EID id, EColor color, int persent) {
  auto row = std::make_shared<SpecialItemStatus>();
  row->blockInfo = std::make_shared<BlockInfo>(static_cast<int>(id), static_cast<int>(color), 1, 0);
  row->persent = persent;
  return row;
}

TEST(SpecialTileItemList, TheRelicRowGrowsWithTheMovesSinceTheLastRelicOnRelicTilesOnly) {
  // The row is copied out of a temporary pointer, so it stays valid after this line; Chance takes
  // the row itself and not a pointer.
  const SpecialItemStatus relic = *Row(EID::DROP_RELIC3, EColor::NONE, 10);
  const SpecialItemStatus rocket = *Row(EID::HORIZONTAL, EColor::NONE, 10);
  struct Case {
    int moves;
    int relicChance;
  };
  // The base chance of 10 rises unevenly up to the fifth move, and -1 lands on certainty just as 5
  // and 12 do.
  for (const Case c :
       {Case{0, 10}, Case{1, 15}, Case{2, 20}, Case{3, 40}, Case{4, 60}, Case{5, 100}, Case{12, 100}, Case{-1, 100}}) {
    EXPECT_EQ(SpecialTileItemList::Chance(relic, true, c.moves), c.relicChance) << c.moves;
    EXPECT_EQ(SpecialTileItemList::Chance(relic, false, c.moves), 10) << c.moves;
    EXPECT_EQ(SpecialTileItemList::Chance(rocket, true, c.moves), 10) << c.moves;
  }
}

// A roll of 79 leaves 49 after the 30 and -1 after the 50, so COLOR_BOMB takes it. A roll of 80
// leaves exactly 0 there, which is not below zero, and goes on to X. The rows add up to 120, so
// among rolls of 0 to 99 X gets 20 and not its full 40.
TEST(SpecialTileItemList, TheRollTakesTheFirstRowThatBringsItBelowZero) {
  const std::vector<SpecialItemStatusPtr> rows = {
      Row(EID::RHOMBUS, EColor::NONE, 30), Row(EID::COLOR_BOMB, EColor::NONE, 50), Row(EID::X, EColor::NONE, 40)};
  struct Case {
    int r;
    EID chosen;  // NONE: no row, the base block enters
  };
  for (const Case c : {Case{0, EID::RHOMBUS}, Case{29, EID::RHOMBUS}, Case{30, EID::COLOR_BOMB},
                       Case{79, EID::COLOR_BOMB}, Case{80, EID::X}, Case{99, EID::X}}) {
    const SpecialItemStatus* row = SpecialTileItemList::Roll(rows, c.r, false, 0);
    ASSERT_NE(row, nullptr) << c.r;
    EXPECT_EQ(row->blockInfo->ID, static_cast<int>(c.chosen)) << c.r;
  }
  // Rows adding up to less than 100 leave the rest of the rolls to the base block.
  const std::vector<SpecialItemStatusPtr> short_ = {Row(EID::RHOMBUS, EColor::NONE, 20)};
  EXPECT_EQ(SpecialTileItemList::Roll(short_, 20, false, 0), nullptr);
  EXPECT_EQ(SpecialTileItemList::Roll({}, 0, false, 0), nullptr);
  // On a relic tile 5 or more moves make the relic row certain, unless an earlier row took the roll.
  const std::vector<SpecialItemStatusPtr> relicTile = {Row(EID::HORIZONTAL, EColor::NONE, 25),
                                                       Row(EID::DROP_RELIC3, EColor::NONE, 5)};
  EXPECT_EQ(SpecialTileItemList::Roll(relicTile, 24, true, 5)->blockInfo->ID, static_cast<int>(EID::HORIZONTAL));
  // 99 - 25 leaves 74, and the relic row's 5 counts as 100 after five moves, so it takes the roll.
  // With 0 moves it takes off just 5, 69 remain, and no row is chosen.
  EXPECT_EQ(SpecialTileItemList::Roll(relicTile, 99, true, 5)->blockInfo->ID, static_cast<int>(EID::DROP_RELIC3));
  EXPECT_EQ(SpecialTileItemList::Roll(relicTile, 99, true, 0), nullptr);
}

// The row's colour works as a switch: NONE on a NORMAL or RHOMBUS row lets the base GREEN through,
// while RED on a NORMAL row gives NONE and not RED.
TEST(SpecialTileItemList, ARowsColourIsNeverKept) {
  const int base = static_cast<int>(EColor::GREEN);
  const int none = static_cast<int>(EColor::NONE);
  struct Case {
    EID id;
    EColor rowColor;
    int color;
  };
  for (const Case c : {Case{EID::NORMAL, EColor::NONE, base}, Case{EID::NORMAL, EColor::RED, none},
                       Case{EID::RHOMBUS, EColor::NONE, base}, Case{EID::COLOR_BOMB, EColor::NONE, none},
                       Case{EID::DROP_RELIC1, EColor::NONE, none}, Case{EID::DROP_RELIC2, EColor::NONE, none},
                       Case{EID::DROP_RELIC3, EColor::NONE, none}, Case{EID::SHIELD, EColor::NONE, none}}) {
    const BlockInfo chosen(static_cast<int>(c.id), static_cast<int>(c.rowColor), 1, 0);
    EXPECT_EQ(SpecialTileItemList::ChosenColor(chosen, base), c.color) << EIDName(c.id);
  }
}

TEST(SpecialTileItemList, TablesAreReadFromSettingsAndLookedUpByValue) {
  testing::TempAssets assets;
  assets.Write("settings/tables", R"({"specialItemLists": [
      {"specialItemStatuses": []},
      {"specialItemStatuses": [{"ID": "DROP_RELIC3", "color": "NONE", "HP": 1, "ETC": 0, "persent": 10},
                               {"ID": "NORMAL", "color": "RED", "HP": 2, "ETC": 7, "persent": 30}]},
      {"specialItemStatuses": [{"ID": "NO_SUCH_KIND", "color": "NONE", "HP": 1, "ETC": 0, "persent": 10}]}]})");
  engine::World world;
  SpecialTileItemList& tables = world.CreateObject("SpecialTileItemList").AddComponent<SpecialTileItemList>();
  engine::LogCapture log;
  ASSERT_TRUE(tables.LoadTables("settings/tables"));
  EXPECT_TRUE(log.Contains("NO_SUCH_KIND"));  // the bad table is skipped with a line naming it
  ASSERT_EQ(tables.specialItemLists.size(), 2u);
  const auto rows = tables.GetSpecialItems(1);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1]->blockInfo->HP, 2);
  EXPECT_EQ((*rows)[1]->blockInfo->ETC, 7);
  EXPECT_EQ((*rows)[1], tables.specialItemLists[1].specialItemStatuses[1]);  // shared, not copied
  // A table without rows gives a set pointer to an empty list; null is kept for an index that has
  // no table, such as 2 after the bad table was dropped.
  EXPECT_TRUE(tables.GetSpecialItems(0) && tables.GetSpecialItems(0)->empty());
  EXPECT_FALSE(tables.GetSpecialItems(2));
  EXPECT_FALSE(tables.GetSpecialItems(-1));
  // The next stage's scene in the same world takes the tables read already: the same rows, and
  // the bad table is not reported again.
  SpecialTileItemList& next = world.CreateObject("SpecialTileItemList").AddComponent<SpecialTileItemList>();
  const std::size_t lines = log.Lines().size();
  ASSERT_TRUE(next.LoadTables("settings/tables"));
  EXPECT_EQ(next.specialItemLists[1].specialItemStatuses[1], tables.specialItemLists[1].specialItemStatuses[1]);
  EXPECT_EQ(log.Lines().size(), lines);
  // A failed load also empties the tables this component held before, so rows of an earlier path
  // do not stay in use.
  EXPECT_FALSE(tables.LoadTables("settings/absent"));
  EXPECT_TRUE(tables.specialItemLists.empty());
}

TEST(SpecialTileItemList, TheGamesOwnTablesRead) {
  engine::LogCapture log;
  testing::TempAssets restore;  // keeps the resource root as it was
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::World world;
  SpecialTileItemList& tables = world.CreateObject("SpecialTileItemList").AddComponent<SpecialTileItemList>();
  EXPECT_TRUE(tables.LoadTables("settings/special_tile_items"));
  EXPECT_GE(tables.specialItemLists.size(), 4u);
  // A skipped table leaves a line in the log, so an empty log shows that none was dropped.
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game
