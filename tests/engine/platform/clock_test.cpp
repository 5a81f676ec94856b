/*
 * Tests a clock that either follows the system or stands at a set moment, and the calendar
 * arithmetic of the DateTime values it returns. The clock's mode is static, so the fixture makes
 * it follow the system again after each test. The DateTime tests need no clock: they go through
 * seconds counted from 1970-01-01 00:00:00. Fields out of range roll over in arithmetic, while
 * IsValid and Parse reject them.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::FollowSystem(); }
};

TEST_F(ClockTest, SetClockStandsStillUntilAdvanced) {
  Clock::Set({2024, 2, 28, 23, 59, 30});
  EXPECT_TRUE(Clock::IsSet());
  EXPECT_EQ(Clock::Now(), (DateTime{2024, 2, 28, 23, 59, 30}));
  EXPECT_EQ(Clock::Now(), (DateTime{2024, 2, 28, 23, 59, 30}));
  // 23:59:30 plus 45 seconds is 00:00:15 on the next day, which is 29 February because 2024 is a
  // leap year.
  Clock::Advance(45);
  EXPECT_EQ(Clock::Now(), (DateTime{2024, 2, 29, 0, 0, 15}));
  EXPECT_EQ(Clock::Now().GetDayOfWeek(), DayOfWeek::Thursday);
  // A negative step moves the clock back, here by two whole days.
  Clock::Advance(-86400 * 2);
  EXPECT_EQ(Clock::Now(), (DateTime{2024, 2, 27, 0, 0, 15}));
}

TEST_F(ClockTest, FollowsTheSystemByDefault) {
  Clock::FollowSystem();
  EXPECT_FALSE(Clock::IsSet());
  const DateTime now = Clock::Now();
  EXPECT_TRUE(now.IsValid() || now.second == 60) << now.ToText();  // a leap second is the one exception
  EXPECT_GE(now.year, 2020);
  // Advancing a following clock stops it at the present first.
  Clock::Advance(3600);
  EXPECT_TRUE(Clock::IsSet());
  // Advance starts from a reading taken no earlier than "now", and real time may pass between the
  // two, so the difference can exceed 3600.
  EXPECT_GE(Clock::Now().ToSeconds() - now.ToSeconds(), 3600);
}

TEST_F(ClockTest, SetRollsOverOutOfRangeFields) {
  Clock::Set({2023, 12, 31, 24, 0, 0});
  EXPECT_EQ(Clock::Now(), (DateTime{2024, 1, 1, 0, 0, 0}));
}

TEST(DateTime, CalendarArithmetic) {
  struct Case {
    DateTime from;
    std::int64_t seconds;
    DateTime to;
  };
  // One second before 1970 must land on 23:59:59 of the previous day, so negative counts have to
  // round down to the day. Every day has 86400 seconds, so the last row keeps 01:30 after a week.
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0, {1970, 1, 1, 0, 0, 0}},
      {{1970, 1, 1, 0, 0, 0}, -1, {1969, 12, 31, 23, 59, 59}},
      {{2023, 2, 28, 12, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0}},   // no leap day
      {{2000, 2, 28, 12, 0, 0}, 86400, {2000, 2, 29, 12, 0, 0}},  // divisible by 400
      {{2100, 2, 28, 12, 0, 0}, 86400, {2100, 3, 1, 12, 0, 0}},   // divisible by 100 only
      {{2024, 12, 31, 23, 59, 59}, 1, {2025, 1, 1, 0, 0, 0}},
      {{2024, 3, 10, 1, 30, 0}, 7 * 86400, {2024, 3, 17, 1, 30, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to) << c.from.ToText() << " + " << c.seconds;
    // Checks the reverse direction, so that ToSeconds and AddSeconds agree on each pair.
    EXPECT_EQ(c.to.ToSeconds() - c.from.ToSeconds(), c.seconds) << c.to.ToText();
  }
  EXPECT_EQ((DateTime{2001, 9, 9, 1, 46, 40}).ToSeconds(), 1000000000);
  EXPECT_EQ((DateTime{2024, 1, 30, 0, 0, 0}).AddDays(3), (DateTime{2024, 2, 2, 0, 0, 0}));
}

TEST(DateTime, WholeDaysBetweenMidnightAndNowTruncateTowardZero) {
  // The daily features compare a stored date at midnight with the present this way.
  const DateTime now{2024, 5, 10, 9, 30, 0};
  struct Case {
    DateTime stored;
    std::int64_t wholeDays;
  };
  const Case cases[] = {
      {{2024, 5, 10}, 0},                      // today
      {{2024, 5, 9}, -1},                      // yesterday, 33.5 hours ago
      {{2024, 5, 8}, -2}, {{2024, 5, 11}, 0},  // tomorrow at midnight is only 14.5 hours ahead
      {{2024, 5, 12}, 1},
  };
  for (const auto& c : cases) {
    // Integer division drops the fraction: yesterday's midnight is 120600 seconds back, and
    // -120600 / 86400 gives -1, while tomorrow's is 52200 seconds ahead and gives 0. Zero
    // therefore means today or tomorrow.
    EXPECT_EQ((c.stored.Date().ToSeconds() - now.ToSeconds()) / 86400, c.wholeDays) << c.stored.ToText();
  }
}

TEST(DateTime, DayOfWeek) {
  struct Case {
    DateTime date;
    DayOfWeek expected;
  };
  // The 1969 date lies four days before the Thursday that starts the count, so the weekday must
  // also come out right for negative day numbers.
  const Case cases[] = {
      {{1970, 1, 1}, DayOfWeek::Thursday},
      {{1969, 12, 28}, DayOfWeek::Sunday},
      {{2024, 3, 2}, DayOfWeek::Saturday},
      {{2000, 1, 3}, DayOfWeek::Monday},
  };
  for (const auto& c : cases) EXPECT_EQ(c.date.GetDayOfWeek(), c.expected) << c.date.ToText();
  EXPECT_EQ(static_cast<int>(DayOfWeek::Sunday), 0);
  EXPECT_EQ(static_cast<int>(DayOfWeek::Saturday), 6);
}

TEST(DateTime, OutOfRangeFieldsRollOver) {
  EXPECT_EQ((DateTime{2024, 13, 1}).Date(), (DateTime{2025, 1, 1}));
  // Day 0 is the day before the 1st, here 29 February of a leap year; month 0 is likewise December
  // of the year before.
  EXPECT_EQ((DateTime{2024, 3, 0}).Date(), (DateTime{2024, 2, 29}));
  EXPECT_EQ((DateTime{2024, 0, 15}).Date(), (DateTime{2023, 12, 15}));
  EXPECT_FALSE((DateTime{2024, 13, 1}).IsValid());
  EXPECT_FALSE((DateTime{2023, 2, 29}).IsValid());
  EXPECT_TRUE((DateTime{2024, 2, 29, 23, 59, 59}).IsValid());
  // Month 0 of year 0 is December of year -1, and its day 0 is 30 November.
  EXPECT_EQ((DateTime{0, 0, 0}).ToSeconds(), (DateTime{-1, 11, 30}).ToSeconds());
}

TEST(DateTime, TextRoundTripAndStrictParsing) {
  const DateTime moment{2024, 3, 5, 14, 7, 9};
  EXPECT_EQ(moment.ToText(), "2024-03-05 14:07:09");
  EXPECT_EQ(DateTime::Parse(moment.ToText()), moment);
  // Parse does not roll over: 30 February and hour 24 are refused, as are a missing time, a
  // trailing space, other separators, and a letter or sign in place of a digit.
  for (const char* bad : {"", "2024-03-05", "2024-03-05 14:07:09 ", "2024/03/05 14:07:09", "2024-02-30 00:00:00",
                          "2024-03-05 24:00:00", "20x4-03-05 14:07:09", "-024-03-05 14:07:09"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace engine
