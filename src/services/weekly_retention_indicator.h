#pragma once
// The first day the game ran, kept for the life of the installation under the checked text
// "StartDay", and the day number (1 to 7) of a visit in the week after it.
//
// The date is stored as "2024-01-05", which reads the same on every device; a store written
// with a device's own date text ("1/5/2024 12:00:00 AM", "2024-01-05 오전 12:00:00",
// "05.01.2024 00:00:00") is read too.

#include <optional>
#include <string_view>

#include "engine/platform/date_time.h"

namespace game {

class WeeklyRetentionIndicator {
 public:
  static constexpr std::string_view kStartDayKey = "StartDay";

  inline static engine::DateTime startDay;
  inline static int today = 0;

  // Stores today's date when nothing (or nothing that passes its check) is stored yet.
  static void SetStartDate();
  // Reads the first day back; a visit 1 to 7 days after it sets `today` to that number, any
  // other day leaves it as it is.
  static void CheckToday();

  // The date of a stored text, in the form written now or in an older device's own form.
  static std::optional<engine::DateTime> ParseDay(std::string_view text);
};

}  // namespace game
