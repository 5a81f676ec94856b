/*
 * Checks what enters the START row when the board refills. RefillStage describes a 9 x 9 map in
 * encoded form; RefillWorld writes it to a temporary folder, builds the board from it and can
 * empty chosen START cells. A test then sets drop tables, cool times or the relic count as needed,
 * calls CreateBlock for one refill and looks at what arrived. The cases cover the spawn table,
 * relics, special tiles and entries that do not belong on the plain layer. The last two tests turn
 * to collecting a big relic and to counting moves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "blocks/big/big_object.h"
#include "blocks/game_block.h"
#include "board/board_world.h"
#include "board/special_tile_item_list.h"
#include "effects/dummy_object.h"
#include "engine/core/log.h"
#include "foundation/stage_encoding.h"
#include "foundation/temp_assets.h"
#include "turn/stage_manager.h"

namespace game {
namespace {

using testing::BoardWorld;

// A 9 x 9 stage falling DOWN from a row of START cells, with the game's own rule table.
struct RefillStage {
  std::vector<int> spawn{EncodeSpawn(0, 0, 1), EncodeSpawn(0, 1, 1), EncodeSpawn(0, 2, 1), EncodeSpawn(0, 3, 1)};
  std::vector<int> missions;
  // Each object has one entry in each of these three lists, so they must grow together and keep
  // the same length.
  std::vector<int> xy, etcId, colorHp;

  // A special tile of `value` on the START cell of column x.
  RefillStage& SpecialTile(int x, int value) {
    xy.push_back(EncodeCell(x, 0));
    // The tile's value sits above the id in thousands: value 3 gives 3000 plus the id. The same
    // value later picks the tile's drop table.
    etcId.push_back(value * 1000 + static_cast<int>(EID::SPECIAL_TILE));
    colorHp.push_back(601);
    return *this;
  }
  StageMapData Record() const {
    StageMapData s;
    s.stageNum = 1;
    s.moveCount = 20;
    s.mapSize = 11;
    s.multimapOrder = {0};
    // Rows are the outer loop, so the 81 tiles run left to right and then top to bottom.
    for (int y = 0; y < 9; ++y) {
      const ETileKind kind = y == 0 ? ETileKind::START : y == 8 ? ETileKind::END : ETileKind::NORMAL;
      for (int x = 0; x < 9; ++x) s.tiles.push_back(EncodeTile(kind, EDirection::DOWN));
    }
    s.basicBlocks = spawn;
    s.missions = missions;
    s.object_XY = xy;
    s.object_EtcID = etcId;
    s.object_ColorHp = colorHp;
    return s;
  }
};

int MissionOf(EID id, int count) {
  return EncodeMission(static_cast<int>(id), static_cast<int>(EColor::NONE), count);
}

// Members are destroyed in reverse order, so the scene goes before the asset folder it was built
// from. The tables pointer refers to a component in the scene's world and owns nothing.
struct RefillWorld {
  ::game::testing::TempAssets assets;
  std::unique_ptr<BoardWorld> scene;
  SpecialTileItemList* tables = nullptr;

  // The map is written under number 1, the stage that Build is given at the end. Both files and
  // the drop table component are in place before that call.
  explicit RefillWorld(const RefillStage& stage) {
    assets.Write("MapData/0001", stage.Record().ToJson().dump());
    std::ifstream rules(LUMORA_SOURCE_DIR "/assets/BlockData.json");
    assets.Write("BlockData", std::string(std::istreambuf_iterator<char>(rules), {}));
    const std::string root = assets.WorkingFolder().parent_path().string();
    scene = std::make_unique<BoardWorld>(std::vector<std::string>{}, root.c_str());
    tables = &scene->world.CreateObject("SpecialTileItemList").AddComponent<SpecialTileItemList>();
    scene->Build(1);
  }
  // Empties the START cells of these columns (their blocks go back to the pool).
  void EmptyStart(std::initializer_list<int> columns) {
    for (int x : columns) {
      GameTile& cell = scene->Cell(x, 0);
      // A column that is already empty is skipped. The block is taken off its cell before it is
      // cleared, so the cell does not keep a pooled block.
      if (GameBlock* b = cell.NormalBlock()) {
        cell.RemoveBlock(b);
        b->Clear();
      }
    }
  }
  GameBlock* StartBlock(int x) const { return scene->Cell(x, 0).NormalBlock(); }
  void Table(int value, std::vector<SpecialItemStatusPtr> rows) {
    // Tables are indexed by the tile's value, so value 3 needs a list of at least four entries; a
    // longer list is left as it is.
    if (static_cast<int>(tables->specialItemLists.size()) <= value) tables->specialItemLists.resize(value + 1);
    tables->specialItemLists[static_cast<std::size_t>(value)].specialItemStatuses = std::move(rows);
  }
};

SpecialItemStatusPtr Row(EID id, int persent, EColor color = EColor::NONE) {
  auto row = std::make_shared<SpecialItemStatus>();
  row->blockInfo = std::make_shared<BlockInfo>(static_cast<int>(id), static_cast<int>(color), 1, 0);
  row->persent = persent;
  return row;
}

int CountOnBoard(const BoardWorld& scene, EID id) {
  return static_cast<int>(scene.registry->GetBlocksToUseID(id).size());
}

TEST(Refill, AnEmptiedStartCellIsFilledFromTheSpawnTable) {
  RefillWorld w(RefillStage{});
  w.EmptyStart({2, 5});
  w.scene->board->CreateBlock();
  for (int x : {2, 5}) {
    ASSERT_NE(w.StartBlock(x), nullptr) << x;
    EXPECT_EQ(w.StartBlock(x)->ID(), EID::NORMAL);
  }
}

TEST(Refill, ARelicEntersOnlyAfterItsCoolTimeAndTheSecondKindComesFirst) {
  struct Case {
    int cool1, cool2;
    int relics1, relics2;
    int cool1After, cool2After;
  };
  // A cool time of 1 keeps its relic out, and CreateBlock does not lower it. Entering sets it to
  // 2. When both are 0, the first kind stays at 0 and so remains due for the next refill.
  const Case cases[] = {
      {1, 1, 0, 0, 1, 1},  // stage start: nothing before the first obstacle phase
      {0, 1, 1, 0, 2, 1},  //
      {0, 0, 0, 1, 0, 2},  // both due: only DROP_RELIC2, DROP_RELIC1 at a later refill
  };
  for (const Case& c : cases) {
    RefillStage stage;
    stage.missions = {MissionOf(EID::DROP_RELIC1, 2), MissionOf(EID::DROP_RELIC2, 2)};
    RefillWorld w(stage);
    w.scene->registry->RelicCoolTime1 = c.cool1;
    w.scene->registry->RelicCoolTime2 = c.cool2;
    w.EmptyStart({0, 1, 2, 3, 4, 5, 6, 7, 8});
    w.scene->board->CreateBlock();
    EXPECT_EQ(CountOnBoard(*w.scene, EID::DROP_RELIC1), c.relics1) << c.cool1 << c.cool2;
    EXPECT_EQ(CountOnBoard(*w.scene, EID::DROP_RELIC2), c.relics2) << c.cool1 << c.cool2;
    EXPECT_EQ(w.scene->registry->RelicCoolTime1, c.cool1After);
    EXPECT_EQ(w.scene->registry->RelicCoolTime2, c.cool2After);
    for (int x = 0; x < 9; ++x) EXPECT_NE(w.StartBlock(x), nullptr) << "column " << x << " was filled behind the relic";
  }
}

TEST(Refill, ARelicWaitsForAFreeStartCellThatIsNoSpecialTile) {
  RefillStage stage;
  stage.missions = {MissionOf(EID::DROP_RELIC1, 2)};
  stage.SpecialTile(4, 3);
  RefillWorld w(stage);
  w.scene->registry->RelicCoolTime1 = 0;
  w.EmptyStart({4});  // the only free START cell is a special tile
  w.scene->board->CreateBlock();
  EXPECT_EQ(CountOnBoard(*w.scene, EID::DROP_RELIC1), 0);
  // The relic that found no cell keeps its cool time at 0 instead of starting a new one, so it
  // enters as soon as column 7 opens.
  EXPECT_EQ(w.scene->registry->RelicCoolTime1, 0);
  w.EmptyStart({7});
  w.scene->board->CreateBlock();
  ASSERT_EQ(CountOnBoard(*w.scene, EID::DROP_RELIC1), 1);
  EXPECT_EQ(w.scene->registry->GetBlocksToUseID(EID::DROP_RELIC1).front()->Tile(), &w.scene->Cell(7, 0));
}

TEST(Refill, PlainBlocksTakeOnlyColoursTheSpawnTableUses) {
  // Yellow, green and blue, plus a colourless entry: the first three colours would bring in red.
  RefillStage stage;
  stage.spawn = {EncodeSpawn(0, 1, 1), EncodeSpawn(0, 2, 1), EncodeSpawn(0, 3, 1),
                 EncodeSpawn(static_cast<int>(EID::BOX), static_cast<int>(EColor::NONE), 3)};
  RefillWorld w(stage);
  std::set<EColor> seen;
  // Forty rounds of nine cells give 360 draws. The exact match below demands all three colours, no
  // red, and no colourless block in spite of the BOX entry.
  for (int round = 0; round < 40; ++round) {
    w.EmptyStart({0, 1, 2, 3, 4, 5, 6, 7, 8});
    w.scene->board->CreateBlock();
    for (int x = 0; x < 9; ++x) seen.insert(w.StartBlock(x)->Color());
  }
  EXPECT_EQ(seen, (std::set<EColor>{EColor::YELLOW, EColor::GREEN, EColor::BLUE}));
}

// The spawn entry says red, yet the block must arrive without a colour and with 3 hit points, so
// the entry's colour does not carry over to this kind.
TEST(Refill, AGiftBoxFromTheSpawnTableEntersColourlessWithThreeHitPoints) {
  RefillStage stage;
  stage.spawn = {EncodeSpawn(static_cast<int>(EID::GIFTBOX), static_cast<int>(EColor::RED), 1)};
  RefillWorld w(stage);
  w.EmptyStart({3});
  w.scene->board->CreateBlock();
  GameBlock* box = w.StartBlock(3);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ID(), EID::GIFTBOX);
  EXPECT_EQ(box->Color(), EColor::NONE);
  EXPECT_EQ(box->HP(), 3);
}

// A chance of 100 takes luck out of the draw, so the mission list decides whether the row is used.
// Rhombus and colour bomb arrive with a DummyObject child, the horizontal block without one.
TEST(Refill, ASpecialTileDrawsFromItsTableUntilTheStageIsClear) {
  struct Case {
    std::vector<int> missions;  // none: the stage is clear
    EID row;
    EID entered;
    bool overlay;
  };
  const Case cases[] = {
      {{MissionOf(EID::GOLD, 5)}, EID::RHOMBUS, EID::RHOMBUS, true},
      {{MissionOf(EID::GOLD, 5)}, EID::COLOR_BOMB, EID::COLOR_BOMB, true},
      {{MissionOf(EID::GOLD, 5)}, EID::HORIZONTAL, EID::HORIZONTAL, false},
      {{}, EID::RHOMBUS, EID::NORMAL, false},  // after the clear only base blocks
  };
  for (const Case& c : cases) {
    RefillStage stage;
    stage.missions = c.missions;
    stage.SpecialTile(6, 3);
    RefillWorld w(stage);
    w.Table(3, {Row(c.row, 100)});
    w.EmptyStart({6});
    w.scene->board->CreateBlock();
    GameBlock* block = w.StartBlock(6);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->ID(), c.entered) << EIDName(c.row);
    const bool hasOverlay = block->gameObject().GetComponentInChildren<DummyObject>() != nullptr;
    EXPECT_EQ(hasOverlay, c.overlay) << EIDName(c.row);
  }
}

// With 6 missing, two relics on the board leave room for a third, and three do not. Half of 1
// would round down to 0, but the limit is still 1, so the last missing relic can be made.
TEST(Refill, RelicTilesMakeNoMoreRelicsThanHalfTheMissingOnes) {
  struct Case {
    int missing, onBoard;
    bool makesRelic;
  };
  // Missing 6: limit 3. Missing 1: limit 1. The move count is past 4, so the row is certain.
  for (const Case c : {Case{6, 2, true}, Case{6, 3, false}, Case{1, 0, true}, Case{1, 1, false}}) {
    RefillStage stage;
    stage.missions = {MissionOf(EID::DROP_RELIC3, c.missing)};
    stage.SpecialTile(8, 1);
    for (int k = 0; k < c.onBoard; ++k) {
      stage.xy.push_back(EncodeCell(k, 5));
      stage.etcId.push_back(static_cast<int>(EID::DROP_RELIC3));
      stage.colorHp.push_back(601);
    }
    RefillWorld w(stage);
    // With a chance of 0 the relic can come only from the move count, which is set to 7 below.
    w.Table(1, {Row(EID::DROP_RELIC3, 0)});
    w.scene->board->SetDropRelicCount(7);
    w.EmptyStart({8});
    w.scene->board->CreateBlock();
    EXPECT_EQ(w.StartBlock(8)->ID(), c.makesRelic ? EID::DROP_RELIC3 : EID::NORMAL) << c.missing << " " << c.onBoard;
    EXPECT_EQ(w.scene->board->GetDropRelicCount(), 0) << "made, or at the limit: the count starts again";
  }
}

TEST(Refill, ARelicTileWithoutRelicMissionOrTableGivesItsBaseBlock) {
  for (const bool table : {true, false}) {
    RefillStage stage;
    stage.SpecialTile(8, 2);
    RefillWorld w(stage);
    if (table) w.Table(2, {Row(EID::DROP_RELIC3, 100)});
    w.scene->board->SetDropRelicCount(3);
    w.EmptyStart({8});
    w.scene->board->CreateBlock();
    EXPECT_EQ(w.StartBlock(8)->ID(), EID::NORMAL);
    // The count stays at 3 here, unlike in the case above, where making a relic or standing at the
    // limit sets it back to 0.
    EXPECT_EQ(w.scene->board->GetDropRelicCount(), 3);
  }
}

TEST(Refill, ASpawnEntryOffThePlainLayerEndsTheFillingWithoutMakingABlock) {
  // A cover (GOLD, BANDAGE) from the spawn table would wait above its START cell, which stays
  // open and takes another at every refill: thousands of blocks after a few minutes of play.
  for (EID cover : {EID::GOLD, EID::BANDAGE}) {
    SCOPED_TRACE(EIDName(cover));
    RefillStage stage;
    stage.spawn = {EncodeSpawn(static_cast<int>(cover), static_cast<int>(EColor::NONE), 1)};
    RefillWorld w(stage);
    engine::LogCapture log;
    w.EmptyStart({1});
    // If each refill left one block behind, fifty passes would add up to 50 in the count below
    // instead of 0.
    for (int pass = 0; pass < 50; ++pass) w.scene->board->CreateBlock();
    EXPECT_EQ(w.StartBlock(1), nullptr);
    EXPECT_EQ(CountOnBoard(*w.scene, cover), 0);
  }
}

TEST(Refill, ASpecialTileRowOffThePlainLayerGivesTheBaseBlock) {
  RefillStage stage;
  stage.missions = {MissionOf(EID::GOLD, 5)};
  stage.SpecialTile(2, 3);
  RefillWorld w(stage);
  w.Table(3, {Row(EID::GOLD, 100)});
  // The capture has to exist before CreateBlock runs, since the message is written during that
  // refill.
  engine::LogCapture log;
  w.EmptyStart({2});
  w.scene->board->CreateBlock();
  ASSERT_NE(w.StartBlock(2), nullptr);
  EXPECT_EQ(w.StartBlock(2)->ID(), EID::NORMAL);
  EXPECT_TRUE(log.Contains("a special-tile drop row gives GOLD"));
}

// No entry offers a colour to choose from, so the box must keep the NONE of its own entry and
// still fill the cell.
TEST(Refill, ASpawnTableWithoutColoursKeepsTheDrawnColour) {
  RefillStage stage;
  stage.spawn = {EncodeSpawn(static_cast<int>(EID::BOX), static_cast<int>(EColor::NONE), 1)};
  RefillWorld w(stage);
  w.EmptyStart({0, 4});
  w.scene->board->CreateBlock();
  for (int x : {0, 4}) {
    ASSERT_NE(w.StartBlock(x), nullptr);
    EXPECT_EQ(w.StartBlock(x)->ID(), EID::BOX);
    EXPECT_EQ(w.StartBlock(x)->Color(), EColor::NONE);
  }
}

TEST(Refill, OnlyTheBigRelicOnATargetCellReportsItsCollection) {
  // A big side object that happens to be clear says nothing about the big relic on the END row.
  RefillStage stage;
  stage.missions = {MissionOf(EID::BIG_RELIC, 1)};
  for (const auto& [x, y, id] : {std::tuple{0, 2, EID::BIG_SIDE}, std::tuple{4, 7, EID::BIG_RELIC}}) {
    stage.xy.push_back(EncodeCell(x, y));
    stage.etcId.push_back(static_cast<int>(id));
    stage.colorHp.push_back(601);
  }
  RefillWorld w(stage);
  // The big relic's top left cell is (4, 7), and it reaches down to (4, 8) in the END row. That
  // cell counts as a target although no TARGET_RELIC object is placed.
  ASSERT_TRUE(w.scene->Cell(4, 8).IsRelicTarget());
  ASSERT_EQ(w.scene->Cell(4, 8).NormalBlock()->ID(), EID::BIG_RELIC);
  BigObject* side = nullptr;
  BigObject* relic = nullptr;
  for (BigObject* big : w.scene->board->BigObjects())
    (big->LeftTopPosition() == CellPosition{0, 2} ? side : relic) = big;
  ASSERT_TRUE(side && relic);
  // The side object stays clear during both calls, so only the relic's own flag can change the
  // answer from false to true.
  side->isClear = true;
  EXPECT_FALSE(w.scene->board->RelicRemove());
  relic->isClear = true;
  EXPECT_TRUE(w.scene->board->RelicRemove());
}

// This is the count that relic tiles read in the tests above, where a value past 4 makes a relic
// row certain. Three moves from 0 stop at 3, still below that point.
TEST(Refill, AMovingRelicTileCountGrowsByOnePerMove) {
  RefillWorld w(RefillStage{});
  w.scene->board->SetDropRelicCount(0);
  for (int i = 0; i < 3; ++i) w.scene->stage->Move();
  EXPECT_EQ(w.scene->board->GetDropRelicCount(), 3);
}

}  // namespace
}  // namespace game
