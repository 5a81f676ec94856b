#pragma once
// The local date and time the game reads. It follows the system's clock unless a test or a tool
// sets it; a set clock stands still until it is advanced, so date rules can be tested exactly.

#include <cstdint>

#include "engine/platform/date_time.h"

namespace engine {

class Clock {
 public:
  static DateTime Now();
  static void Set(DateTime now);              // out-of-range fields roll over
  static void Advance(std::int64_t seconds);  // a following clock first stops at the present
  static void FollowSystem();
  static bool IsSet();
};

}  // namespace engine
