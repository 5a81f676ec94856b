#pragma once
// The launcher's command line: what to run, for how long, and with which folders.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

inline constexpr int kDefaultWindowWidth = 540;
inline constexpr int kDefaultWindowHeight = 960;
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 8192;
// As many seconds as frames of 1/60 s a 32-bit count holds, like --frames.
inline constexpr int kMaxSeconds = 2147483647 / 60;

// What the stand-in of the ad network does with the ads the game asks for: in a window the player
// watches each one on its panel; without one it is watched to its end at once, or closed before
// its end; or every ad fails to load.
enum class AdsMode { Watch, Close, Fail };

struct LaunchOptions {
  bool headless = false;
  std::optional<int> frames;      // stop after this many frames
  std::optional<double> seconds;  // or after this much game time
  std::optional<std::uint64_t> seed;
  std::string dataDir;                    // empty: the user's data folder
  std::string assetsDir;                  // empty: the assets the game was built with
  std::string scene;                      // empty: the first scene
  int windowWidth = kDefaultWindowWidth;  // pixels
  int windowHeight = kDefaultWindowHeight;
  std::string screenshot;    // empty: none; else a PNG of the last frame
  std::optional<int> stage;  // play this stage (1 to 2000) in the play scene
  bool autoPlay = false;     // the automatic player plays the stage to its end
  AdsMode ads = AdsMode::Watch;
  bool help = false;
};

struct ParseResult {
  std::optional<LaunchOptions> options;
  std::string error;  // one line, set when options is empty
};

ParseResult ParseLaunchOptions(const std::vector<std::string>& args);
const char* LaunchUsage();

}  // namespace lumora
