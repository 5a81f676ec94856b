#pragma once
// Messages to the engine's log as information or as errors, for code that wants one call site
// to turn logging on or off.

#include <string_view>

namespace game {

class DebugX {
 public:
  static void Log(std::string_view msg);
  static void LogError(std::string_view msg);
};

}  // namespace game
