#pragma once
// A local calendar date and time of day to the second, with no time zone: what the player's
// clock shows. Arithmetic is on the calendar, so a day is always 86,400 seconds.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

struct DateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;

  // Seconds since 1970-01-01 00:00:00 on the same calendar. Fields outside their ranges roll
  // over (month 13 is January of the next year, day 0 the last day of the month before), so
  // a value read back from stored settings never breaks the arithmetic.
  std::int64_t ToSeconds() const;
  static DateTime FromSeconds(std::int64_t secondsSince1970);

  DateTime AddSeconds(std::int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
  DateTime AddDays(int days) const { return AddSeconds(std::int64_t{days} * 86400); }
  DateTime Date() const;  // the same day at 00:00:00
  DayOfWeek GetDayOfWeek() const;
  bool IsValid() const;  // every field inside its calendar range

  // "2024-03-05 14:07:09"; Parse reads back exactly that form (and nothing else) when valid.
  std::string ToText() const;
  static std::optional<DateTime> Parse(std::string_view text);

  // Ordered field by field, which is the calendar order for valid values.
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
