/*
 * Keeps the date of the first run and works out which day of the following week a visit falls on.
 * SetStartDate writes the date as text once; CheckToday reads it back through ParseDay and fills
 * the shared startDay and today. On a first run SetStartDate has to come first, because CheckToday
 * returns early when nothing is stored.
 */
#include "services/weekly_retention_indicator.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "foundation/player_data.h"

namespace game {
namespace {

std::string IsoDate(const engine::DateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The leading run of numbers of a date text and the separator between them ("2024-01-05 ...",
// "1/5/2024 ...", "2024. 1. 5. ...", "05.01.2024 ...").
struct DateNumbers {
  std::vector<int> numbers;
  // Stays 0 until a first separator is read; later ones must equal it.
  char separator = 0;
};

// For "2024. 1. 5. x" it reads 2024, takes '.' as the separator, skips the space, reads 1 and then
// 5, and stops. Fewer than three numbers in the result means the text is no date.
DateNumbers LeadingNumbers(std::string_view text) {
  DateNumbers found;
  std::size_t i = 0;
  while (found.numbers.size() < 3 && i < text.size()) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // from_chars accepts a minus sign, so "2024--5" would give -5; a number too large for int ends
    // the run as an error.
    if (error != std::errc() || value < 0) break;
    found.numbers.push_back(value);
    i = static_cast<std::size_t>(end - text.data());
    // Stops before looking at what follows the third number, so a time of day or a trailing dot
    // does not matter.
    if (found.numbers.size() == 3 || i >= text.size()) break;
    const char separator = text[i];
    if (separator != '-' && separator != '/' && separator != '.') break;
    // Mixed separators end the run: "2024-01/05" yields two numbers and ParseDay rejects it.
    if (found.separator && separator != found.separator) break;
    found.separator = separator;
    ++i;
    while (i < text.size() && text[i] == ' ') ++i;
  }
  return found;
}

}  // namespace

std::optional<engine::DateTime> WeeklyRetentionIndicator::ParseDay(std::string_view text) {
  const DateNumbers found = LeadingNumbers(text);
  if (found.numbers.size() != 3) return std::nullopt;
  const int a = found.numbers[0], b = found.numbers[1], c = found.numbers[2];
  engine::DateTime date;
  // The size of the first number and the separator decide the order. "1/25/2024" is read month
  // first as January 25; in "25/12/2024" the 25 cannot be a month and the 12 can, so it is
  // December 25.
  if (a >= 1000) {
    date = {a, b, c};  // year first: "2024-01-05", "2024. 1. 5."
  } else if (found.separator == '/') {
    // Month first, as the common default text writes it, unless that cannot be a month.
    date = b > 12 || a <= 12 ? engine::DateTime{c, a, b} : engine::DateTime{c, b, a};
  } else {
    date = {c, b, a};  // day first: "05.01.2024"
  }
  // The order is only inferred, so an impossible result such as month 13 is turned away here.
  if (!date.IsValid()) return std::nullopt;
  return date;
}

void WeeklyRetentionIndicator::SetStartDate() {
  PlayerData* player = PlayerData::GetInstance();
  // A date already stored is not overwritten, and startDay is then left for CheckToday to fill.
  if (!player || !player->LoadGameString(kStartDayKey).empty()) return;
  startDay = engine::Clock::Now().Date();
  player->SaveGameString(kStartDayKey, IsoDate(startDay));
}

void WeeklyRetentionIndicator::CheckToday() {
  const PlayerData* player = PlayerData::GetInstance();
  if (!player) return;
  const std::string stored = player->LoadGameString(kStartDayKey);
  const std::optional<engine::DateTime> day = ParseDay(stored);
  if (!day) {
    // An absent date is normal before the first SetStartDate and stays silent; only unreadable
    // text is logged.
    if (!stored.empty()) {
      engine::Log::Warning("WeeklyRetentionIndicator: the stored first day " + engine::QuotedExcerpt(stored) +
                           " is no date; the day of the week is not counted");
    }
    return;
  }
  startDay = *day;
  const engine::DateTime now = engine::Clock::Now().Date();
  // Both sides are dates without a time of day, so equality compares whole days. With a first day
  // of 2024-01-05, a visit on 2024-01-06 gives 1 and one on 2024-01-12 gives 7; the first day
  // itself matches nothing.
  for (int i = 1; i <= 7; ++i) {
    if (now == startDay.AddDays(i)) today = i;
  }
}

}  // namespace game
