/*
 * Checks how the first day is stored, how later visits are numbered from it and which date texts
 * can be read back. The tests set the engine clock and the stored StartDay, then read the
 * indicator's static results. Clock and results outlive a single test, so the fixture resets today
 * on entry and hands the clock back to the system on exit.
 */
#include "services/weekly_retention_indicator.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "foundation/record_world.h"

namespace game {
namespace {

struct RetentionWorld : testing::RecordWorld {
  // today is static: without this reset, the 7 from the seventh day could still be there when the
  // eighth day expects 0.
  RetentionWorld() { WeeklyRetentionIndicator::today = 0; }
  ~RetentionWorld() { engine::Clock::FollowSystem(); }
};

TEST(WeeklyRetentionIndicator, TheFirstDayIsStoredOnceAsADateThatReadsTheSameEverywhere) {
  RetentionWorld w;
  engine::Clock::Set({2024, 1, 5, 18, 30, 0});
  WeeklyRetentionIndicator::SetStartDate();
  EXPECT_EQ(w.player.LoadGameString("StartDay"), "2024-01-05");
  engine::Clock::Set({2024, 1, 9, 8, 0, 0});
  WeeklyRetentionIndicator::SetStartDate();
  EXPECT_EQ(w.player.LoadGameString("StartDay"), "2024-01-05") << "a later day keeps the first";
}

TEST(WeeklyRetentionIndicator, AVisitOneToSevenDaysAfterTheFirstCountsItsDay) {
  struct Case {
    int daysLater;
    int today;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{7, 7}, Case{8, 0}, Case{10, 0}}) {
    RetentionWorld w;
    w.player.SaveGameString("StartDay", "2024-01-05");
    // One minute before midnight is the hardest time to count: a day later, almost two full days
    // have passed since 5 January 00:00, yet the result must be 1, so part days are dropped, not
    // rounded.
    engine::Clock::Set(engine::DateTime{2024, 1, 5, 23, 59, 0}.AddDays(c.daysLater));
    WeeklyRetentionIndicator::CheckToday();
    EXPECT_EQ(WeeklyRetentionIndicator::today, c.today) << c.daysLater;
    EXPECT_EQ(WeeklyRetentionIndicator::startDay, (engine::DateTime{2024, 1, 5}));
  }
}

TEST(WeeklyRetentionIndicator, DatesStoredInADevicesOwnFormAreReadToo) {
  struct Case {
    const char* text;
    engine::DateTime date;
  };
  // With slashes the month is read first, so 1/5 is 5 January; 25/12 can't be that, as there is no
  // month 25, and is read day first. 31/31 below fails both ways.
  const Case cases[] = {
      {"2024-01-05", {2024, 1, 5}},
      {"2024-01-05 00:00:00", {2024, 1, 5}},
      {"1/5/2024 12:00:00 AM", {2024, 1, 5}},
      {"25/12/2023 00:00:00", {2023, 12, 25}},
      {"2024-01-05 오전 12:00:00", {2024, 1, 5}},
      {"2024. 1. 5. 오전 12:00:00", {2024, 1, 5}},
      {"05.01.2024 00:00:00", {2024, 1, 5}},
  };
  for (const Case& c : cases) {
    const auto date = WeeklyRetentionIndicator::ParseDay(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(*date, c.date) << c.text;
  }
  for (const char* bad : {"", "yesterday", "2024-13-05", "31/31/2024", "2024-01"}) {
    EXPECT_FALSE(WeeklyRetentionIndicator::ParseDay(bad)) << bad;
  }
}

}  // namespace
}  // namespace game
