/*
 * Runs RewardSettings::FromJson over one complete, valid JSON text and several that each hold a
 * single bad entry or are no object. A bad entry must leave the built-in value in place and put
 * its message in the log. Four values stand for the whole object, with each list represented by
 * its first element.
 */
#include "scenes/reward_settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace game {
namespace {

TEST(RewardSettings, ABadEntryKeepsItsBuiltInValueAndNamesItselfInTheLog) {
  struct Case {
    const char* json;
    const char* logged;  // empty: nothing logged
    int hammerPrice, chestSmallest, need, failCoins;
  };
  // The expected values of the bad rows are read from a default-built object, so retuning the
  // built-in prices and rewards needs no change to those rows.
  const RewardSettings d;
  // A list is taken whole or not at all. In [1, -2, 3, 4] the first price is valid by itself, yet
  // the row expects the built-in first price because the second one is out of range. A list that
  // is one short, or has a string in it, is refused in the same way.
  for (const Case& c : {
           Case{R"({"boosterPackPrice": [1, 2, 3, 4], "starChestGold": [5, 6, 7], "starChestNeedStars": 2,
                    "failRewardCoins": 40})",
                "", 1, 5, 2, 40},
           Case{R"({"boosterPackPrice": [1, 2, 3]})", "'boosterPackPrice' must be a list of 4", d.boosterPackPrice[0],
                d.starChestGold[0], d.starChestNeedStars, d.failRewardCoins},
           Case{R"({"boosterPackPrice": [1, -2, 3, 4]})", "from 0 to 100000", d.boosterPackPrice[0], d.starChestGold[0],
                d.starChestNeedStars, d.failRewardCoins},
           Case{R"({"starChestGold": [5, 6, "seven"]})", "'starChestGold' must be a list of 3", d.boosterPackPrice[0],
                d.starChestGold[0], d.starChestNeedStars, d.failRewardCoins},
           Case{R"({"starChestNeedStars": 4})", "'starChestNeedStars' must be a whole number from 0 to 3",
                d.boosterPackPrice[0], d.starChestGold[0], d.starChestNeedStars, d.failRewardCoins},
           Case{R"({"failRewardCoins": 2.5})", "'failRewardCoins' must be a whole number", d.boosterPackPrice[0],
                d.starChestGold[0], d.starChestNeedStars, d.failRewardCoins},
           Case{R"([1])", "is not a JSON object", d.boosterPackPrice[0], d.starChestGold[0], d.starChestNeedStars,
                d.failRewardCoins},
       }) {
    // A fresh capture for each row, so a message logged for an earlier text cannot satisfy or
    // spoil this one.
    engine::LogCapture log;
    const RewardSettings r = RewardSettings::FromJson(c.json);
    EXPECT_EQ(r.boosterPackPrice[0], c.hammerPrice) << c.json;
    EXPECT_EQ(r.starChestGold[0], c.chestSmallest) << c.json;
    EXPECT_EQ(r.starChestNeedStars, c.need) << c.json;
    EXPECT_EQ(r.failRewardCoins, c.failCoins) << c.json;
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.json;
    } else {
      EXPECT_TRUE(log.Lines().empty()) << c.json;
    }
  }
}

}  // namespace
}  // namespace game
