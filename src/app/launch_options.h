#pragma once
// The launcher's command line: what to run, for how long, and with which folders.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

struct LaunchOptions {
  bool headless = false;
  std::optional<int> frames;        // stop after this many frames
  std::optional<double> seconds;    // or after this much game time
  std::optional<std::uint64_t> seed;
  std::string dataDir;              // empty: the user's data folder
  std::string assetsDir;            // empty: the assets the game was built with
  std::string scene;                // empty: the first scene
  bool help = false;
};

struct ParseResult {
  std::optional<LaunchOptions> options;
  std::string error;  // one line, set when options is empty
};

ParseResult ParseLaunchOptions(const std::vector<std::string>& args);
const char* LaunchUsage();

}  // namespace lumora
