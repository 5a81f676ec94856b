/*
 * Writes data files into a temporary assets folder, loads them through DataContainer and checks
 * the records it hands out and the lines it logs. A stage number is looked up in a cache, -1 gives
 * the working record, and a number that is not cached gives the base stage. Stage tests therefore
 * load the base stage or call InitData first, then often compare the records themselves, not their
 * contents, to see which one is served. Bad input leads to a fallback and a log line. The helpers
 * build valid text, so that a test can damage a single value.
 */
#include "foundation/data_container.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "foundation/temp_assets.h"

namespace game {
namespace {

using nlohmann::json;
using testing::TempAssets;

// A valid single-board stage whose first mission is `missions`' first entry.
std::string Stage(int stageNum, json missions, int moveCount = 20) {
  json stage = {{"stageNum", stageNum},           {"moveCount", moveCount},     {"mapSize", 11},
                {"basicBlocks", {10000, 10001}},  {"multimapOrder", {0}},       {"tiles", json::array()},
                {"missions", missions},           {"object_XY", json::array()}, {"object_EtcID", json::array()},
                {"object_ColorHp", json::array()}};
  // One tile for each cell of a 9 x 9 board, which lets a test spoil a single cell by its index,
  // such as tiles[40].
  for (int i = 0; i < 81; ++i) stage["tiles"].push_back(30);
  return stage.dump();
}

// Returns text, so that callers can join rows into a hand-written array. The flags that are not
// parameters are fixed, and bombPop, sidePop and isBreak are true; a test that needs them
// otherwise has to parse the row and overwrite them.
std::string BlockRow(const std::string& id, const std::string& depth, bool drop, bool colorPop) {
  json row = {{"id", id},
              {"depth", depth},
              {"swap", false},
              {"drop", drop},
              {"colorPop", colorPop},
              {"bombPop", true},
              {"sidePop", true},
              {"sideColorPop", false},
              {"sideBombPop", false},
              {"isBreak", true},
              {"AnotherDrop", false},
              {"AnotherPop", false},
              {"AnotherSwap", false},
              {"AntiBomb", false}};
  return row.dump();
}

// Just the condition varies. The tutorial test loads chapters with 1 and 2, and uses 3 to make a
// chapter that is refused.
std::string Chapter(int condition) {
  return json({{"condition", condition},
               {"explanation", "TUTO_1"},
               {"isDarkBackground", true},
               {"isShowCharacter", false},
               {"isShowHand", true},
               {"highlightPosition", {304, 404}},
               {"swapDirection", 8},
               {"swapPosition", 304},
               {"charPosition", 100200},
               {"charAnimTrigger", "Talk"},
               {"isTextboxDown", false}})
      .dump();
}

class DataContainerTest : public ::testing::Test {
 protected:
  // The 30 moves differ from the 20 of both Stage's default and the built-in board, so a count of
  // 30 shows that this file was the source. Nothing is loaded here; each test chooses its own
  // loader.
  void SetUp() override { assets.Write("MapData/Base_Mapdata", Stage(0, json::array(), 30)); }
  TempAssets assets;
  DataContainer container;
};

TEST_F(DataContainerTest, StageLookupFallsBackToWorkingRecordOrBaseStage) {
  container.LoadBaseMapData();
  const auto base = container.GetBaseData();
  EXPECT_EQ(base->moveCount, 30);
  EXPECT_EQ(container.GetMapDataOrNULL(5), base) << "a number never cached reads as the base stage";
  EXPECT_EQ(container.GetMapDataOrNULL(-2), base);
  const auto working = container.GetMapDataOrNULL(-1);
  EXPECT_NE(working, base) << "the working record is a separate record";
  // Dereferencing compares contents, whereas the line before compares which record it is.
  EXPECT_EQ(*working, *base) << "with equal contents";

  container.LoadMapData(5);  // no file
  EXPECT_EQ(container.GetMapDataOrNULL(5), working) << "a missing file caches the working record itself";

  assets.Write("MapData/0006", Stage(6, {100002}));
  container.LoadMapData(6);
  EXPECT_EQ(container.GetMapDataOrNULL(6)->missions, std::vector<int>{100002});

  // The file changes under a number that is already cached, so the second load must not read it
  // again.
  assets.Write("MapData/0006", Stage(6, {100003}));
  container.LoadMapData(6);
  EXPECT_EQ(container.GetMapDataOrNULL(6)->missions, std::vector<int>{100002}) << "a cached number keeps its record";
}

TEST_F(DataContainerTest, ReplacedWorkingRecordLeavesEarlierFallbacksAlone) {
  container.LoadBaseMapData();
  container.LoadMapData(9);  // missing: cached with the current working record
  const auto old = container.GetMapDataOrNULL(9);
  // Works on a copy, because the record itself is shared by stage 9 and the working slot.
  StageMapData edited = *old;
  edited.moveCount = 44;
  container.LoadTestMapData(edited);
  EXPECT_EQ(container.GetMapDataOrNULL(-1)->moveCount, 44);
  // LoadTestMapData has to put a new record in the working slot. Writing into the old one would
  // also turn stage 9's 30 moves into 44.
  EXPECT_EQ(container.GetMapDataOrNULL(9), old);
  EXPECT_EQ(container.GetMapDataOrNULL(9)->moveCount, 30);
}

TEST_F(DataContainerTest, UnusableStageFileIsLoggedAndPlaysAsAMissingOne) {
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
  };
  // Parsing a valid stage and changing one value leaves that value as the sole reason for refusal,
  // so the log must name exactly that entry.
  json badTile = json::parse(Stage(3, {100002}));
  badTile["tiles"][40] = 57;
  json badKind = json::parse(Stage(3, {100002}));
  badKind["basicBlocks"][0] = 10290;
  const Case cases[] = {
      {"not JSON", "{\"stageNum\": 3,", "MapData/0003: not valid JSON"},
      {"empty file", "", "MapData/0003: not valid JSON"},
      {"drop direction 5", badTile.dump(), "MapData/0003: tiles[40] = 57"},
      {"unknown kind", badKind.dump(), "MapData/0003: basicBlocks[0]"},
  };
  for (const Case& c : cases) {
    // A new container for each case, since a cached stage 3 would keep its first record and the
    // next file would never be read.
    DataContainer fresh;
    fresh.LoadBaseMapData();
    assets.Write("MapData/0003", c.text);
    engine::LogCapture log;
    fresh.LoadMapData(3);
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_TRUE(log.Contains("stage 3 plays the base stage instead")) << c.name;
    // The very same record as the working one, just as for a stage that has no file.
    EXPECT_EQ(fresh.GetMapDataOrNULL(3), fresh.GetMapDataOrNULL(-1)) << c.name;
  }
}

TEST_F(DataContainerTest, AMoveCountNoStageCanPlayWithTakesTheBaseStagesWithALogLine) {
  // No moves would give three stars for nothing; a huge count overflows 800 x moves.
  struct Case {
    int moves, played;
  };
  // Both ends of the range are tried: 1 and 10000 are kept, while 0 and 10001 become the base
  // stage's 30. At the upper end 800 x 10000 = 8,000,000 still fits an int.
  for (const Case c : {Case{0, 30}, Case{10001, 30}, Case{2147483647, 30}, Case{1, 1}, Case{10000, 10000}}) {
    DataContainer fresh;
    fresh.LoadBaseMapData();
    assets.Write("MapData/0004", Stage(4, {100002}, c.moves));
    engine::LogCapture log;
    fresh.LoadMapData(4);
    EXPECT_EQ(fresh.GetMapDataOrNULL(4)->moveCount, c.played) << c.moves;
    EXPECT_NE(fresh.GetMapDataOrNULL(4), fresh.GetMapDataOrNULL(-1)) << "the rest of the stage plays";
    // Comparing the two truth values checks both directions: the line appears when the count was
    // swapped, and is absent when the stage's own count was kept.
    EXPECT_EQ(log.Contains("MapData/0004: moveCount = " + std::to_string(c.moves) +
                           " is not 1 to 10000; the base stage's 30 moves are used"),
              c.played != c.moves)
        << c.moves;
  }
  // A base stage without playable moves takes the built-in one's 20.
  TempAssets other;
  // The newer folder takes over from the fixture's, so this base file with 0 moves is read instead
  // of the one with 30.
  other.Write("MapData/Base_Mapdata", Stage(0, json::array(), 0));
  DataContainer fresh;
  engine::LogCapture log;
  fresh.LoadBaseMapData();
  EXPECT_EQ(fresh.GetBaseData()->moveCount, 20);
  EXPECT_TRUE(log.Contains("MapData/Base_Mapdata: moveCount = 0 is not 1 to 10000; the built-in base stage's 20"));
}

TEST_F(DataContainerTest, MissingOrBrokenBaseStageFallsBackToTheBuiltInBoard) {
  for (const char* text : {"", "[1, 2]"}) {
    TempAssets other;
    // A file is written only when there is text for it. Otherwise the base stage is missing,
    // because the new folder hides the fixture's file. The other text is valid JSON but an array
    // where an object is needed.
    if (*text) other.Write("MapData/Base_Mapdata", text);
    DataContainer fresh;
    engine::LogCapture log;
    fresh.LoadBaseMapData();
    EXPECT_TRUE(log.Contains("MapData/Base_Mapdata")) << text;
    EXPECT_TRUE(log.Contains("built-in 9 x 9 base stage")) << text;
    EXPECT_EQ(*fresh.GetBaseData(), DataContainer::FallbackBaseMap());
    std::string problem;
    // The built-in board must pass the same parser as a stage file, so a change to the parser's
    // rules has to keep it valid.
    EXPECT_TRUE(StageMapData::FromJson(DataContainer::FallbackBaseMap().ToJson(), "", problem)) << problem;
  }
}

// Stage n has its entry at n - 1. In these figures the kind is what remains after dropping the
// last digit and keeping the three before it: 150036 gives 003, so 3, and 400256 gives 025, so 25.
// A first mission of -1 and an empty list both give -1.
TEST_F(DataContainerTest, MissionIdHoldsEachStagesFirstMissionKind) {
  assets.Write("MapData/0001", Stage(1, {150036, 200001}));  // 15 bombs first
  assets.Write("MapData/0002", Stage(2, {-1}));
  assets.Write("MapData/0003", Stage(3, json::array()));
  assets.Write("MapData/0004", Stage(4, {400256}));     // relics
  assets.Write("MapData/2000", Stage(2000, {100090}));  // oaks
  // Replaces the fixture's base stage, whose mission list is empty, so that stages without a file
  // get kind 0 from 50002 rather than -1.
  assets.Write("MapData/Base_Mapdata", Stage(0, {50002}, 30));
  container.InitData();
  const std::vector<int>& ids = container.GetMissionID();
  // 2000 stages and one spare entry at the end.
  ASSERT_EQ(ids.size(), 2001u);
  EXPECT_EQ(ids[0], 3);
  EXPECT_EQ(ids[1], -1);
  EXPECT_EQ(ids[2], -1);
  EXPECT_EQ(ids[3], 25);
  EXPECT_EQ(ids[4], 0) << "a stage without a file has the base stage's first mission";
  EXPECT_EQ(ids[1999], 9);
  EXPECT_EQ(ids[2000], 0) << "the entry past the last stage stays 0";
}

TEST_F(DataContainerTest, StartUpFindsStageFilesOfEveryAcceptedNameAndOnlyThose) {
  // Writes under the exact name given, since the extension is what is tested. An ofstream makes no
  // folders; MapData is already there from the base stage written in SetUp.
  const auto writeRaw = [](const std::string& name, const std::string& text) {
    std::ofstream(engine::Resources::Root() / "MapData" / name, std::ios::binary) << text;
  };
  writeRaw("0005.txt", Stage(5, {100036}));
  writeRaw("0006", Stage(6, {100046}));
  writeRaw("7.json", Stage(7, {100056}));            // not the stage's four-digit name
  writeRaw("0008.json.tmp-x1", Stage(8, {100066}));  // a write that never finished
  container.InitData();
  const std::vector<int>& ids = container.GetMissionID();
  // Stage 5's 100036 gives kind 3 and stage 6's 100046 gives 4, so names with .txt and with no
  // extension are both found.
  EXPECT_EQ(ids[4], 3);
  EXPECT_EQ(ids[5], 4);
  EXPECT_EQ(ids[6], -1) << "stage 7 has no file and plays the base stage";
  EXPECT_EQ(ids[7], -1);
  EXPECT_EQ(container.GetMapDataOrNULL(5)->stageNum, 5);
  EXPECT_EQ(container.GetMapDataOrNULL(7), container.GetMapDataOrNULL(-1)) << "cached with the working record";
}

TEST_F(DataContainerTest, AListedStageIsReadWhenFirstAskedForAndAMissingOneKeepsTheRecordOfTheListing) {
  assets.Write("MapData/0003", "{\"stageNum\": 3");  // cut short
  assets.Write("MapData/0004", Stage(4, {100046}));
  // Capturing starts before InitData, so that silence about the broken stage 3 proves it has not
  // been read yet.
  engine::LogCapture log;
  container.InitData(4);
  EXPECT_FALSE(log.Contains("MapData/0003")) << "no stage but the current one is read at start";
  // Kept from before the replacement below, to tell the record of the listing from the one that is
  // current when a stage is first asked for.
  const auto listedWorking = container.GetMapDataOrNULL(-1);
  StageMapData replacement = *listedWorking;
  replacement.moveCount = 7;
  container.LoadTestMapData(replacement);

  // This lookup is what reads the file. Its failure must lead back to the listing's record with 30
  // moves, not to the replacement with 7.
  EXPECT_EQ(container.GetMapDataOrNULL(3), listedWorking) << "a broken file gives the record of the listing";
  EXPECT_TRUE(log.Contains("MapData/0003"));
  EXPECT_EQ(container.GetMapDataOrNULL(9), listedWorking) << "as a stage without a file does";
  EXPECT_EQ(container.GetMapDataOrNULL(4)->stageNum, 4);
  EXPECT_EQ(container.GetMapDataOrNULL(-1)->moveCount, 7);
}

TEST_F(DataContainerTest, RuleTableKeepsTheFirstRowOfAKindAndSkipsBadRows) {
  // Row by row: a good OAK, a second OAK, a decimal id, an id in the wrong case, an unknown layer,
  // a number that is no kind, and a row without its flags. Log lines count rows from 0 and include
  // skipped ones, so the last is obstacleDatas[6].
  assets.Write("BlockData", "{\"obstacleDatas\": [" + BlockRow("OAK", "NORMAL", false, true) + "," +
                                BlockRow("OAK", "TOP", true, false) + "," + BlockRow("12", "TOP", false, false) + "," +
                                BlockRow("Oak", "NORMAL", true, true) + "," + BlockRow("LAVA", "BOTTOM", true, true) +
                                "," + BlockRow("28", "FLOOR", true, true) +
                                ", {\"id\": \"GOLD\", \"depth\": \"TOP\"}]}");
  engine::LogCapture log;
  container.LoadObstacleData();
  const BlockProperty* oak = container.GetObstacleDataOrNULL(static_cast<int>(EID::OAK));
  ASSERT_TRUE(oak);
  // The second OAK row has layer TOP and drop set, so these values can come only from the first.
  EXPECT_EQ(oak->depth, EDepth::NORMAL);
  EXPECT_FALSE(oak->moveProperty.Drop);
  EXPECT_TRUE(oak->popProperty.ColorPop);
  const BlockProperty* ice = container.GetObstacleDataOrNULL(static_cast<int>(EID::ICE));
  ASSERT_TRUE(ice) << "a decimal id is read as that value";
  EXPECT_EQ(ice->depth, EDepth::TOP);
  EXPECT_FALSE(container.GetObstacleDataOrNULL(static_cast<int>(EID::LAVA)));
  EXPECT_FALSE(container.GetObstacleDataOrNULL(static_cast<int>(EID::GOLD)));
  EXPECT_FALSE(container.GetObstacleDataOrNULL(static_cast<int>(EID::NORMAL))) << "plain blocks have no record";
  EXPECT_TRUE(log.Contains("BlockData: obstacleDatas[3].id: \"Oak\" names no block kind; the entry is skipped"));
  EXPECT_TRUE(log.Contains("BlockData: obstacleDatas[4].depth: \"BOTTOM\" names no layer"));
  EXPECT_TRUE(log.Contains("BlockData: obstacleDatas[5].id: \"28\" names no block kind"));
  EXPECT_TRUE(log.Contains("BlockData: obstacleDatas[6].swap: missing"));
}

TEST_F(DataContainerTest, RecordFlagsLandInTheirOwnFields) {
  // Each flag of the file set alone must set exactly its own field of the record.
  const char* fileFlags[] = {"swap",        "drop",    "colorPop",    "bombPop",    "sidePop",     "sideColorPop",
                             "sideBombPop", "isBreak", "AnotherDrop", "AnotherPop", "AnotherSwap", "AntiBomb"};
  for (const char* flag : fileFlags) {
    json row = json::parse(BlockRow("BOX", "FLOOR", false, false));
    // BlockRow sets bombPop, sidePop and isBreak; left on, they would make several fields true at
    // once.
    for (const char* f : fileFlags) row[f] = false;
    row[flag] = true;
    TempAssets one;
    one.Write("BlockData", json({{"obstacleDatas", {row}}}).dump());
    DataContainer fresh;
    fresh.LoadObstacleData();
    const BlockProperty* box = fresh.GetObstacleDataOrNULL(static_cast<int>(EID::BOX));
    ASSERT_TRUE(box) << flag;
    EXPECT_EQ(box->depth, EDepth::FLOOR);
    const BlockMoveProperty& m = box->moveProperty;
    const BlockPopProperty& p = box->popProperty;
    // Must stay in the same order as fileFlags, because the loop pairs the two by position. With
    // "drop" set, just index 1 may be true; two fields swapped in the reader would show up as
    // wrong at both positions.
    const bool fields[] = {m.Swap,        m.Drop,  p.ColorPop,    p.BombPop,    p.SidePop,     p.SideColorPop,
                           p.SideBombPop, p.Break, m.AnotherDrop, p.AnotherPop, m.AnotherSwap, p.AntiBomb};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      EXPECT_EQ(fields[i], std::string(fileFlags[i]) == flag) << flag << " set, field " << fileFlags[i];
    }
  }
}

TEST_F(DataContainerTest, MissingOrBrokenRuleTableIsLogged) {
  {
    // The inner block ends this capture, so the second load is checked against its own lines.
    engine::LogCapture log;
    container.LoadObstacleData();
    EXPECT_TRUE(log.Contains("BlockData: missing; no kind has rule flags"));
  }
  assets.Write("BlockData", "{\"obstacles\": []}");
  engine::LogCapture log;
  container.LoadObstacleData();
  EXPECT_TRUE(log.Contains("BlockData: obstacleDatas: missing"));
}

TEST_F(DataContainerTest, TutorialTablesMapStagesToChapterLists) {
  // Stage 1 is listed twice, and the last row gives its id as a text, so it is skipped and stage 8
  // stays without a tutorial.
  assets.Write("PracticeTutorialData",
               "{\"tutoDatas\": [{\"id\": 1, \"stage\": 1}, {\"id\": 2, \"stage\": 1}, {\"id\": 3, \"stage\": 4},"
               " {\"id\": 5, \"stage\": 6}, {\"id\": \"7\", \"stage\": 8}]}");
  assets.Write("PTutoData/TUTO0001", "{\"pracTutoDatas\": [" + Chapter(2) + "," + Chapter(1) + "]}");
  // tutorial 3 has no file; tutorial 5's second chapter is broken
  assets.Write("PTutoData/TUTO0005", "{\"pracTutoDatas\": [" + Chapter(2) + "," + Chapter(3) + "]}");
  engine::LogCapture log;
  container.LoadTutoData();
  EXPECT_EQ(container.GetTutorialNumber(1), 1) << "the first row of a stage wins";
  const PracticeTutorialDataList* chapters = container.GetTutorialDataListOrNull(1);
  ASSERT_TRUE(chapters);
  ASSERT_EQ(chapters->pracTutoDatas.size(), 2u);
  EXPECT_EQ(chapters->pracTutoDatas[0].condition, 2);
  EXPECT_EQ(chapters->pracTutoDatas[1].condition, 1);
  EXPECT_EQ(chapters->pracTutoDatas[0].highlightPosition, (std::vector<int>{304, 404}));
  EXPECT_EQ(chapters->pracTutoDatas[0].charAnimTrigger, "Talk");

  // The number comes from the table and the chapters from the tutorial's own file, so a stage can
  // have the first without the second.
  EXPECT_EQ(container.GetTutorialNumber(4), 3);
  EXPECT_FALSE(container.GetTutorialDataListOrNull(4)) << "a missing tutorial file leaves the stage without chapters";
  EXPECT_EQ(container.GetTutorialNumber(6), 5);
  // One bad chapter discards the whole list, although the chapter before it is valid.
  EXPECT_FALSE(container.GetTutorialDataListOrNull(6));
  EXPECT_TRUE(log.Contains("PTutoData/TUTO0005: pracTutoDatas[1].condition = 3"));
  EXPECT_TRUE(log.Contains("stage 6 plays without its tutorial"));
  EXPECT_EQ(container.GetTutorialNumber(8), -1);
  EXPECT_TRUE(log.Contains("PracticeTutorialData: tutoDatas[4].id"));
  EXPECT_EQ(container.GetTutorialNumber(2), -1);
  EXPECT_FALSE(container.GetTutorialDataListOrNull(2));
}

TEST_F(DataContainerTest, ObjectTableKeepsTheFirstRowOfAnId) {
  assets.Write("ObjectData",
               "{\"objectDatas\": [{\"id\": 9, \"depth\": 10, \"color\": 6, \"itemKind\": 1},"
               " {\"id\": 9, \"depth\": 20, \"color\": 6, \"itemKind\": 2}, {\"id\": 4, \"depth\": 10}]}");
  engine::LogCapture log;
  container.LoadObjectData();
  ASSERT_TRUE(container.GetObjectDataOrNULL(9));
  // The second row with id 9 has itemKind 2, so 1 shows that the earlier row was kept.
  EXPECT_EQ(container.GetObjectDataOrNULL(9)->itemKind, 1);
  EXPECT_FALSE(container.GetObjectDataOrNULL(4));
  EXPECT_TRUE(log.Contains("ObjectData: objectDatas[2].color: missing"));
}

TEST_F(DataContainerTest, SavedStageFileReadsBackAsTheSameRecord) {
  container.LoadBaseMapData();
  StageMapData data = *container.GetBaseData();
  data.stageNum = 12;
  data.missions = {100002};
  ASSERT_TRUE(container.SaveMapData(data));
  // The stage number is padded to four digits, so 12 becomes 0012.
  const std::filesystem::path file = assets.WorkingFolder() / "0012.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the text: compact, with the keys in this order.
  EXPECT_EQ(text.str().rfind("{\"stageNum\":12,\"moveCount\":30,\"mapSize\":11,", 0), 0u) << text.str();
  std::string problem;
  const auto back = StageMapData::FromJson(json::parse(text.str()), "0012.json", problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(*back, data);
}

TEST_F(DataContainerTest, StageFileThatCannotBeWrittenReportsFailure) {
  container.LoadBaseMapData();
  StageMapData data = *container.GetBaseData();
  data.stageNum = 12;
  // A folder where the file should go: the file cannot be created or replaced.
  std::filesystem::create_directories(assets.WorkingFolder() / "0012.json" / "inside");
  engine::LogCapture log;
  EXPECT_FALSE(container.SaveMapData(data));
  EXPECT_TRUE(log.Contains("stage 12 was not saved to \"0012.json\""));
  // The failed save must leave what stood in its place, contents included.
  EXPECT_TRUE(std::filesystem::is_directory(assets.WorkingFolder() / "0012.json" / "inside"));
}

TEST_F(DataContainerTest, ClearEmptiesTheCachesButKeepsTheThreeRecords) {
  assets.Write("MapData/0002", Stage(2, {100002}));
  assets.Write("BlockData", "{\"obstacleDatas\": [" + BlockRow("OAK", "NORMAL", false, true) + "]}");
  container.InitData();
  // A copy, so the later comparison does not depend on the cache that Clear empties.
  StageMapData first = *container.GetMapDataOrNULL(2);
  container.SetFirstMapData(first);
  container.Clear();
  // Stage 2 has a file, but once its cache entry is gone it reads as the base stage, like a number
  // that was never cached.
  EXPECT_EQ(container.GetMapDataOrNULL(2), container.GetBaseData());
  EXPECT_FALSE(container.GetObstacleDataOrNULL(static_cast<int>(EID::OAK)));
  EXPECT_EQ(container.GetFirstMapData(), first);
  EXPECT_EQ(container.GetBaseData()->moveCount, 30);
}

}  // namespace
}  // namespace game
