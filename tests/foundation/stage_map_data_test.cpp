/*
 * Checks how stage JSON becomes a StageMapData and goes back to text. ValidStage supplies a
 * document that FromJson accepts; the table-driven tests change one aspect of a fresh copy and
 * expect either a refusal whose problem text names the offending entry, or acceptance. The
 * accepted cases mark where validation stops: past the end of the object list, and at object
 * details that are left to the board. The remaining tests cover board size and the written field
 * order, with a round trip back to an equal value.
 */
#include "foundation/stage_map_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace game {
namespace {

using nlohmann::json;

// A single 9 x 9 board with one object of each array and one mission.
json ValidStage() {
  // The object entries read as one: cell (3, 4), id 9, colour 6, hp 2. Cases below edit index 0 of
  // these arrays, so each needs at least one entry here.
  json stage = {
      {"stageNum", 7},        {"moveCount", 25},        {"mapSize", 11},        {"basicBlocks", {10000, 10001, 10002}},
      {"multimapOrder", {0}}, {"tiles", json::array()}, {"missions", {200001}}, {"object_XY", {304}},
      {"object_EtcID", {9}},  {"object_ColorHp", {602}}};
  // All 81 tiles drop DOWN, the 3 in the tens digit: the first nine are START (32), the last nine
  // END (33) and the 63 between NORMAL (30).
  for (int i = 0; i < 81; ++i) stage["tiles"].push_back(i < 9 ? 32 : i >= 72 ? 33 : 30);
  return stage;
}

TEST(StageMapData, ReadsEveryFieldOfAValidFile) {
  std::string problem;
  const auto data = StageMapData::FromJson(ValidStage(), "MapData/0007", problem);
  ASSERT_TRUE(data) << problem;
  EXPECT_EQ(data->stageNum, 7);
  EXPECT_EQ(data->moveCount, 25);
  EXPECT_EQ(data->Width(), 9);
  EXPECT_EQ(data->Height(), 9);
  EXPECT_EQ(data->tiles.size(), 81u);
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(data->basicBlocks, (std::vector<int>{10000, 10001, 10002}));
  EXPECT_EQ(data->object_ColorHp, std::vector<int>{602});
}

TEST(StageMapData, BoardSizeComesFromSubMapColumnsAndRows) {
  struct Case {
    int mapSize, width, height;
  };
  // The tens digit of mapSize counts sub-map columns and the units digit rows, at 9 cells each: 23
  // is 2 * 9 = 18 wide and 3 * 9 = 27 high.
  const Case cases[] = {{11, 9, 9}, {21, 18, 9}, {12, 9, 18}, {23, 18, 27}, {33, 27, 27}};
  for (const Case& c : cases) {
    StageMapData data;
    data.mapSize = c.mapSize;
    EXPECT_EQ(data.Width(), c.width) << c.mapSize;
    EXPECT_EQ(data.Height(), c.height) << c.mapSize;
  }
}

TEST(StageMapData, RejectsWrongTypesAndOutOfRangeValuesNamingTheEntry) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    const char* entry;  // must appear in the problem
  };
  // Most numeric cases push a single packed part out of range and keep the others valid. 35 is
  // direction 3 with kind 5, one past LADDER; 40 is direction 4 with kind 0; 10280 is weight 1,
  // kind 28, colour 0; 100008 is count 10, kind 0, colour 8. 4294967296 is 2^32, which would wrap
  // to 0, a valid tile, if it were narrowed to 32 bits before the check.
  const Case cases[] = {
      {"missing field", [](json& s) { s.erase("missions"); }, "missions: missing"},
      {"text instead of number", [](json& s) { s["moveCount"] = "25"; }, "moveCount"},
      {"float instead of integer", [](json& s) { s["mapSize"] = 11.5; }, "mapSize"},
      {"integer beyond 32 bits", [](json& s) { s["tiles"][3] = 4294967296LL; }, "tiles[3]"},
      {"array holding a text", [](json& s) { s["object_XY"][0] = "304"; }, "object_XY[0]"},
      {"array field not an array", [](json& s) { s["tiles"] = 30; }, "tiles"},
      {"negative moves", [](json& s) { s["moveCount"] = -3; }, "moveCount"},
      {"four sub-map columns", [](json& s) { s["mapSize"] = 41; }, "mapSize"},
      {"no sub-map rows", [](json& s) { s["mapSize"] = 10; }, "mapSize"},
      {"tile kind 5", [](json& s) { s["tiles"][10] = 35; }, "tiles[10]"},
      {"drop direction 4", [](json& s) { s["tiles"][11] = 40; }, "tiles[11]"},
      {"negative tile", [](json& s) { s["tiles"][12] = -30; }, "tiles[12]"},
      {"spawn colour 7", [](json& s) { s["basicBlocks"][1] = 10007; }, "basicBlocks[1]"},
      {"spawn kind 28", [](json& s) { s["basicBlocks"][2] = 10280; }, "basicBlocks[2]"},
      {"spawn of a sprite key", [](json& s) { s["basicBlocks"][0] = 19970; }, "basicBlocks[0]"},
      {"sub-map column 3", [](json& s) { s["multimapOrder"][0] = 30; }, "multimapOrder[0]"},
      {"mission of kind 60", [](json& s) { s["missions"][0] = 100600; }, "missions[0]"},
      {"mission of colour 8", [](json& s) { s["missions"][0] = 100008; }, "missions[0]"},
      {"mission -2", [](json& s) { s["missions"][0] = -2; }, "missions[0]"},
      {"object colour 7", [](json& s) { s["object_ColorHp"][0] = 701; }, "object_ColorHp[0]"},
      {"object cell x 100", [](json& s) { s["object_XY"][0] = 10000; }, "object_XY[0]"},
      {"top level not an object", [](json& s) { s = json::array(); }, "not a JSON object"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that one change can't cause the refusal expected from another.
    json stage = ValidStage();
    c.change(stage);
    std::string problem;
    EXPECT_FALSE(StageMapData::FromJson(stage, "MapData/0007", problem)) << c.name;
    EXPECT_NE(problem.find(c.entry), std::string::npos) << c.name << ": " << problem;
  }
}

TEST(StageMapData, AcceptsWhatTheFormatAllows) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
  };
  // What a part means depends on the object's id. Colour 9 in 912 passes because id 37 is a rail
  // and the 9 is its power, while colour 7 on the id 9 object is refused above. A mission of -1
  // stands for none, though -2 is refused. The -5 in object_XY sits at index 1, past the single
  // entry of the other two arrays, so it is not reached.
  const Case cases[] = {
      {"no mission", [](json& s) { s["missions"] = {-1}; }},
      {"entries after the list's end are not read",
       [](json& s) {
         s["object_XY"] = {304, -1, 999999};
         s["object_EtcID"] = {9, 0, 12345};
         s["object_ColorHp"] = {602, 0, 9999};
       }},
      {"entries beyond a shorter array are not read",
       [](json& s) {
         s["object_XY"] = {304, -5};
       }},
      {"markers carry colour parts that are not colours",
       [](json& s) {
         s["object_EtcID"][0] = 33;  // horizontal barricade
         s["object_ColorHp"][0] = 601;
       }},
      {"rail power is not a colour",
       [](json& s) {
         s["object_EtcID"][0] = 31037;  // order 3, remove flag
         s["object_ColorHp"][0] = 912;  // power 9, rail kind 12
       }},
      // The board skips or reads leniently what one entry asks beyond its limits.
      {"an object of no kind", [](json& s) { s["object_EtcID"][0] = 61; }},
      {"rail kind 13",
       [](json& s) {
         s["object_EtcID"][0] = 10037;
         s["object_ColorHp"][0] = 113;
       }},
      {"rail remove flag 2",
       [](json& s) {
         s["object_EtcID"][0] = 12037;
         s["object_ColorHp"][0] = 101;
       }},
      {"tablet orientation 4", [](json& s) { s["object_EtcID"][0] = 4043; }},
      {"three by three sub-maps",
       [](json& s) {
         s["mapSize"] = 33;
         s["multimapOrder"] = {0, 10, 20, 21, 22};
       }},
      {"unknown extra fields", [](json& s) { s["comment"] = "ignored"; }},
  };
  for (const Case& c : cases) {
    json stage = ValidStage();
    c.change(stage);
    std::string problem;
    EXPECT_TRUE(StageMapData::FromJson(stage, "MapData/0007", problem)) << c.name << ": " << problem;
  }
}

TEST(StageMapData, WritesTheTenFieldsInDeclarationOrderWithoutIndentation) {
  std::string problem;
  const auto data = StageMapData::FromJson(ValidStage(), "MapData/0007", problem);
  ASSERT_TRUE(data);
  const std::string text = data->ToJson().dump();
  // The scalar patterns include the value and comma, and the last one includes the closing brace,
  // so nothing may follow object_ColorHp.
  const char* order[] = {
      "\"stageNum\":7,", "\"moveCount\":25,", "\"mapSize\":11,", "\"basicBlocks\":",  "\"multimapOrder\":",
      "\"tiles\":",      "\"missions\":",     "\"object_XY\":",  "\"object_EtcID\":", "\"object_ColorHp\":[602]}"};
  std::size_t at = 0;
  for (const char* field : order) {
    // The search starts where the previous field was found, so a field written too early is missed
    // and the test fails. A default nlohmann object would sort its keys by name and put
    // basicBlocks first.
    const std::size_t found = text.find(field, at);
    ASSERT_NE(found, std::string::npos) << field << " in " << text;
    at = found;
  }
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(' '), std::string::npos);
  // Reading the text back and comparing whole values catches a field that is written under the
  // right name with the wrong content.
  const auto again = StageMapData::FromJson(json::parse(text), "0007.json", problem);
  ASSERT_TRUE(again) << problem;
  EXPECT_EQ(*again, *data);
}

}  // namespace
}  // namespace game
