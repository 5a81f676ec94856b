/*
 * Converts calendar fields to seconds since 1970 and back, counting years from March so that the
 * leap day comes last. Date, GetDayOfWeek and the Add functions build on ToSeconds and
 * FromSeconds, which also normalise fields that are out of range. IsValid and Parse refuse such
 * fields instead.
 */
#include "engine/platform/date_time.h"

#include <cstdio>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Rounds down where C++ division rounds towards zero: -1 second over 86400 gives day -1, not day
// 0, so times before 1970 land on the right day.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)));
}

// Days from 1970-01-01 to the first of a month of the proleptic Gregorian calendar (the
// well-known era-based conversion, valid for any year).
std::int64_t DaysToMonthStart(std::int64_t year, int month) {
  // January and February belong to the year that began the March before.
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  // Five months from March on take 153 days. May is two months after March: (153 * 2 + 2) / 5 =
  // 61, the 31 + 30 days before it.
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::int64_t DateTime::ToSeconds() const {
  // Month 0 gives index -1, which floors to one year back and month 12; month 13 gives one year on
  // and month 1.
  const std::int64_t monthIndex = std::int64_t{month} - 1;
  const std::int64_t wholeYear = year + FloorDiv(monthIndex, 12);
  const int normalMonth = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  const std::int64_t days = DaysToMonthStart(wholeYear, normalMonth) + (std::int64_t{day} - 1);
  return days * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t secondsSince1970) {
  const std::int64_t days = FloorDiv(secondsSince1970, kSecondsPerDay);
  const std::int64_t secondOfDay = secondsSince1970 - days * kSecondsPerDay;
  const std::int64_t shifted = days + 719468;
  const std::int64_t era = FloorDiv(shifted, 146097);
  const std::int64_t dayOfEra = shifted - era * 146097;
  // Takes the leap days out before dividing. Day 1460 is a 29 February: (1460 - 1) / 365 = 3 keeps
  // it in year 3, where 1460 / 365 would start year 4.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula: day 61 gives (305 + 2) / 153 = 2, which is May, and the line for
  // the day then yields 1.
  const std::int64_t monthShifted = (5 * dayOfYear + 2) / 153;
  DateTime result;
  result.day = static_cast<int>(dayOfYear - (153 * monthShifted + 2) / 5 + 1);
  result.month = static_cast<int>(monthShifted < 10 ? monthShifted + 3 : monthShifted - 9);
  result.year = static_cast<int>(yearOfEra + era * 400 + (result.month <= 2));
  result.hour = static_cast<int>(secondOfDay / 3600);
  result.minute = static_cast<int>(secondOfDay / 60 % 60);
  result.second = static_cast<int>(secondOfDay % 60);
  return result;
}

DateTime DateTime::Date() const {
  DateTime date = FromSeconds(ToSeconds());
  date.hour = date.minute = date.second = 0;
  return date;
}

DayOfWeek DateTime::GetDayOfWeek() const {
  // 1970-01-01 was a Thursday.
  const std::int64_t days = FloorDiv(ToSeconds(), kSecondsPerDay);
  // Adding 7 keeps the remainder positive before 1970: day -1 gives (-1 + 7 + 4) % 7 = 3, a
  // Wednesday.
  return static_cast<DayOfWeek>((days % 7 + 7 + 4) % 7);
}

bool DateTime::IsValid() const {
  // The month is checked first because DaysInMonth uses it as an array index.
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 &&
         minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::string DateTime::ToText() const {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Fixed positions: "YYYY-MM-DD HH:MM:SS".
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the shape stands for any digit; other characters must match exactly.
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  const auto number = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const DateTime parsed{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // Refuses text of the right shape that names no real date, such as "2023-02-29 00:00:00".
  if (!parsed.IsValid()) return std::nullopt;
  return parsed;
}

}  // namespace engine
