// Data files made to hurt the readers: nesting thousands deep, a field of a million elements,
// thousands of bad rows, a text that holds a line break. Each is survived with a few short log
// lines that name the file and what the game does instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "foundation/obstacle_data.h"
#include "foundation/resource_loader.h"
#include "foundation/stage_map_data.h"
#include "foundation/tutorial_data.h"

namespace game {
namespace {

// Nested(2) gives "[[]]". The brackets balance, so the text is valid JSON and only its depth is
// unusual.
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// Repeated("7", 3) gives "[7,7,7]" and a count of 0 gives "[]". The comma goes before every
// element but the first, since JSON allows none at the end.
std::string Repeated(const std::string& element, int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + element;
  return text + "]";
}

// Builds a stage that is ordinary except for one field, so a complaint can be traced to that
// field. The value is raw JSON text and is put in as it stands.
std::string Stage(const std::string& field, const std::string& value) {
  nlohmann::ordered_json stage = {{"stageNum", 1},
                                  {"moveCount", 20},
                                  {"mapSize", 11},
                                  {"basicBlocks", {10000}},
                                  {"multimapOrder", {0}},
                                  {"tiles", {0}},
                                  {"missions", {-1}},
                                  {"object_XY", nlohmann::json::array()},
                                  {"object_EtcID", nlohmann::json::array()},
                                  {"object_ColorHp", nlohmann::json::array()}};
  // The mark is swapped for the value after the dump, so a huge or deep value never has to be
  // built as a JSON tree here. Its quotes go too, hence the length of 3.
  stage[field] = "@";
  std::string text = stage.dump();
  return text.replace(text.find("\"@\""), 3, value);
}

// The id is raw JSON, so a caller who wants a text must supply the quotes: Row("7") has a number
// as its id, which the reader rejects.
std::string Row(const std::string& id) {
  return R"({"id":)" + id +
         R"(,"depth":"NORMAL","swap":false,"drop":false,"colorPop":false,"bombPop":true,"sidePop":true,)"
         R"("sideColorPop":false,"sideBombPop":false,"isBreak":true,"AnotherDrop":false,"AnotherPop":false,)"
         R"("AnotherSwap":false,"AntiBomb":false})";
}

TEST(HostileData, BadFilesAreLoggedInAFewShortLinesNamingTheFileAndTheFallback) {
  struct Case {
    std::string what;
    std::function<bool()> read;  // whether a record came out
    // A bad row in the rule table is skipped and the list still comes out, so those cases are
    // true. A bad field in a stage or a bad tutorial entry rejects the whole record.
    bool accepted;
    std::string fragment;  // in the first line
    // The exact number of lines, not an upper limit. Ten thousand bad rows give kLoggedLines lines
    // of their own and one more that counts the rest.
    std::size_t lines;
  };
  auto stage = [](const std::string& text) {
    // Captures the text by value, because the function is called later in the loop, when the
    // parameter no longer exists.
    return [text] {
      return ResourceLoader<StageMapData>::FromText("MapData/0001", text, "stage 1 plays the base stage instead")
          .has_value();
    };
  };
  auto rules = [](const std::string& text) {
    return
        [text] { return ResourceLoader<ObstacleDataList>::FromText("BlockData", text, "rules are off").has_value(); };
  };
  const Case cases[] = {
      {"tiles nested 100000 deep", stage(Stage("tiles", "[" + Nested(100000) + "]")), false,
       "MapData/0001: tiles[0]: is an array of 1 elements, expected a 32-bit integer; stage 1 plays the base stage", 1},
      {"a field of a million elements", stage(Stage("moveCount", Repeated("0", 1000000))), false,
       "moveCount: is an array of 1000000 elements, expected a 32-bit integer", 1},
      {"a rule kind nested 50000 deep", rules(R"({"obstacleDatas":[)" + Row(Nested(50000)) + "]}"), true,
       "BlockData: obstacleDatas[0].id: is an array of 1 elements, expected a text; the entry is skipped", 1},
      {"a text of a million letters",
       rules(R"({"obstacleDatas":[)" + Row("\"" + std::string(1000000, 'A') + "\"") + "]}"), true,
       "names no block kind", 1},
      {"ten thousand bad rows", rules(R"({"obstacleDatas":)" + Repeated(Row("7"), 10000) + "}"), true,
       "BlockData: obstacleDatas[0].id: is 7, expected a text; the entry is skipped",
       engine::BoundedLog::kLoggedLines + 1},
      {"a tutorial chapter nested 50000 deep",
       [] {
         // The nested brackets are the list itself, so its first element is another array where an
         // object is expected.
         return ResourceLoader<PracticeTutorialDataList>::FromText(
                    "PTutoData/TUTO0001", R"({"pracTutoDatas":)" + Nested(50000) + "}", "no tutorial")
             .has_value();
       },
       false, "PTutoData/TUTO0001: pracTutoDatas[0] is not a JSON object; no tutorial", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case keeps the line count free of earlier cases.
    engine::LogCapture log;
    EXPECT_EQ(c.read(), c.accepted);
    ASSERT_EQ(log.Lines().size(), c.lines) << (log.Lines().empty() ? "" : log.Lines().front());
    EXPECT_NE(log.Lines().front().find(c.fragment), std::string::npos) << log.Lines().front();
    // Keeps a value from being logged in full: the kind name of a million letters has to be
    // shortened to fit.
    for (const std::string& line : log.Lines()) EXPECT_LE(line.size(), 300u) << line.substr(0, 300);
  }
}

TEST(HostileData, TheLinesPastTheFirstFewAreCounted) {
  engine::LogCapture log;
  ResourceLoader<ObstacleDataList>::FromText("BlockData", R"({"obstacleDatas":)" + Repeated(Row("7"), 100000) + "}");
  ASSERT_EQ(log.Lines().size(), engine::BoundedLog::kLoggedLines + 1u);
  // The closing line gives the number left out, not the total. With a limit of 8 it would say
  // 99992.
  EXPECT_EQ(log.Lines().back(), "[error] BlockData: " + std::to_string(100000 - engine::BoundedLog::kLoggedLines) +
                                    " more problems like these were not logged one by one");
}

TEST(HostileData, ALineBreakInAValueCannotForgeALogLine) {
  engine::LogCapture log;
  // In the raw string, \n is a backslash and an n, which JSON reads as a real line break inside
  // the id.
  ResourceLoader<ObstacleDataList>::FromText(
      "BlockData", R"({"obstacleDatas":[)" + Row(R"("X\n[error] all progress reset")") + "]}");
  ASSERT_EQ(log.Lines().size(), 1u);
  // The fragment is a raw string as well, so the log must show the break as the two characters \n,
  // with the supposed second line still inside the quotes.
  EXPECT_NE(log.Lines()[0].find(R"("X\n[error] all progress reset" names no block kind)"), std::string::npos)
      << log.Lines()[0];
}

}  // namespace
}  // namespace game
