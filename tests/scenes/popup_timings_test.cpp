/*
 * Runs PopupTimings::FromJson over a table of JSON texts, one valid and the rest each wrong in one
 * way. Each row names the two field values expected afterwards and a piece of the message expected
 * in the log, so the fallback and its report are checked together.
 */
#include "scenes/popup_timings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace game {
namespace {

TEST(PopupTimings, ABadEntryKeepsItsDefaultAndNamesItselfInTheLog) {
  struct Case {
    const char* json;
    const char* logged;  // empty: nothing logged
    float curtainOpen;
    int movesReward;
  };
  // A default-built object supplies the expected curtainOpen of the bad rows, while the default
  // reward is written out as 5, so changing that default fails here.
  const PopupTimings defaults;
  for (const Case& c : {
           // The one row without an error. It sets both fields away from the bad rows' values, 1.5
           // and 3, so a parser that ignored its input would fail.
           Case{R"({"curtainOpen": 1.5, "movePlusMovesReward": 3})", "", 1.5f, 3},
           Case{R"({"curtainOpen": 0})", "'curtainOpen' must be seconds above 0", defaults.curtainOpen, 5},
           Case{R"({"curtainOpen": "slow"})", "'curtainOpen' must be seconds", defaults.curtainOpen, 5},
           Case{R"({"curtainOpen": 11})", "at most 10", defaults.curtainOpen, 5},
           Case{R"({"movePlusMovesReward": 2.5})", "'movePlusMovesReward' must be a whole number", defaults.curtainOpen,
                5},
           Case{R"({"movePlusMovesReward": 21})", "from 0 to 20", defaults.curtainOpen, 5},
           Case{R"([1, 2])", "is not a JSON object", defaults.curtainOpen, 5},
           Case{R"({"curtainOpen": 1.2)", "is not a JSON object", defaults.curtainOpen, 5},
       }) {
    engine::LogCapture log;
    const PopupTimings t = PopupTimings::FromJson(c.json);
    EXPECT_FLOAT_EQ(t.curtainOpen, c.curtainOpen) << c.json;
    EXPECT_EQ(t.movePlusMovesReward, c.movesReward) << c.json;
    // Reads the first character, which is the terminator when the text is empty. Such a row
    // demands a log with no lines at all.
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.json;
    } else {
      EXPECT_TRUE(log.Lines().empty()) << c.json;
    }
  }
}

}  // namespace
}  // namespace game
