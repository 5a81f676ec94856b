/*
 * Answers Now from one optional shared time: the stored value while there is one, otherwise the
 * system's local time. Set and Advance fill it, and FollowSystem empties it.
 */
#include "engine/platform/clock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<DateTime>& SetTime() {
  static std::optional<DateTime> time;
  return time;
}

DateTime SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

DateTime Clock::Now() {
  return SetTime() ? *SetTime() : SystemNow();
}

void Clock::Set(DateTime now) {
  SetTime() = DateTime::FromSeconds(now.ToSeconds());
}

void Clock::Advance(std::int64_t seconds) {
  SetTime() = Now().AddSeconds(seconds);
}

void Clock::FollowSystem() {
  SetTime().reset();
}

bool Clock::IsSet() {
  return SetTime().has_value();
}

}  // namespace engine
