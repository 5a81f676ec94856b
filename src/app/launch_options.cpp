/*
 * Turns the command line's arguments into a LaunchOptions, or into a one-line message that tells
 * why they are refused. ParseLaunchOptions walks the arguments once from left to right, hands
 * number and size texts to strict helpers that yield nothing on bad input, and stops at the first
 * problem. Rules that involve two options are checked after the walk, so the order in which
 * options are typed does not matter to them. Nothing is printed here and no folder or file is
 * looked at: the caller does both with the result.
 */
#include "app/launch_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/launch_checks.h"
#include "foundation/data_container.h"

namespace lumora {
namespace {

// The whole text has to be the number: from_chars skips no spaces and takes no leading plus sign,
// and for an unsigned T no minus sign either.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // "12x" stops at the x and leaves ptr short of end; a number too large for T sets ec instead of
  // wrapping round.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
  // Empty text has to go first: strtod would read nothing, leave end at the text's end and give 0,
  // which the test below would accept.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // strtod reads "inf" and "nan" as numbers and turns "1e999" into infinity, so the finite test
  // refuses all three.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "540x960": two whole numbers of pixels within the window limits.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // For "540x960" the x is at 3, giving "540" and "960". In "540x" the second part is empty, and
  // in "1x2x3" it is "2x3"; ParseNumber refuses both.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto w = ParseNumber<int>(text.substr(0, x));
  auto h = ParseNumber<int>(text.substr(x + 1));
  auto inRange = [](const std::optional<int>& v) { return v && *v >= kMinWindowSide && *v <= kMaxWindowSide; };
  if (!inRange(w) || !inRange(h)) return false;
  // Written only once both sides have passed, so a refused size leaves the caller's values as they
  // were.
  width = *w;
  height = *h;
  return true;
}

}  // namespace

// The sizes and the stage limit in this text are typed by hand, so they have to be changed along
// with the constants the parser checks against.
const char* LaunchUsage() {
  return "usage: lumora [--headless] [--frames N | --seconds S] [--seed N] [--data-dir DIR]\n"
         "              [--assets DIR] [--scene NAME | --stage N [--auto]] [--window WxH]\n"
         "              [--screenshot FILE] [--ads watch|close|fail] [--help]\n"
         "  --headless      run without a window, 1/60 s per frame as fast as the machine allows\n"
         "  --frames N      stop after N frames\n"
         "  --seconds S     stop after S seconds of game time\n"
         "  --seed N        seed the random numbers so that a run can be repeated\n"
         "  --data-dir DIR  where the player's progress is kept\n"
         "  --assets DIR    where the game's text resources are read from\n"
         "  --scene NAME    start this scene instead of the first one\n"
         "  --window WxH    the window's size in pixels (default 540x960)\n"
         "  --screenshot FILE  save the last frame as a PNG (drawn offscreen where there is no display)\n"
         "  --stage N       start the play scene of stage N (1 to 2000)\n"
         "  --auto          with --stage: the automatic player plays the stage to its end, declines\n"
         "                  every continue and prints one line with the result\n";
}

// On success the error is empty; on failure the options are. A repeated option overwrites its
// earlier value, and --help does not end the walk, so a bad argument after it is still refused.
ParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
  LaunchOptions options;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the value, so the loop does not read it as an option. It takes whatever comes
    // next: in "--frames --auto" the value is "--auto", which then fails as a number. Null means
    // the arguments have run out.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };

    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      const std::string* v = value();
      if (!v) return fail("--frames needs a number of frames");
      auto n = ParseNumber<int>(*v);
      if (!n || *n < 1) return fail("--frames needs a whole number of frames of at least 1, got " + Shown(*v));
      options.frames = *n;
    } else if (arg == "--seconds") {
      const std::string* v = value();
      if (!v) return fail("--seconds needs a number of seconds");
      auto s = ParseSeconds(*v);
      // The upper limit, 35791394 seconds, keeps the run at 60 frames a second within a 32-bit
      // frame count: 35791394 * 60 = 2147483640.
      if (!s || *s <= 0.0 || *s > kMaxSeconds) {
        return fail("--seconds needs a positive number of seconds up to " + std::to_string(kMaxSeconds) + ", got " +
                    Shown(*v));
      }
      options.seconds = *s;
    } else if (arg == "--seed") {
      const std::string* v = value();
      if (!v) return fail("--seed needs a number");
      auto n = ParseNumber<std::uint64_t>(*v);
      if (!n) return fail("--seed needs a whole non-negative number, got " + Shown(*v));
      options.seed = *n;
    } else if (arg == "--window") {
      const std::string* v = value();
      if (!v) return fail("--window needs a size like 540x960");
      if (!ParseWindowSize(*v, options.windowWidth, options.windowHeight)) {
        return fail("--window needs WIDTHxHEIGHT with each side from " + std::to_string(kMinWindowSide) + " to " +
                    std::to_string(kMaxWindowSide) + " pixels, got " + Shown(*v));
      }
    } else if (arg == "--stage") {
      const std::string* v = value();
      if (!v) return fail("--stage needs a stage number from 1 to 2000");
      auto n = ParseNumber<int>(*v);
      if (!n || *n < 1 || *n > game::kTotalStage)
        return fail("--stage needs a stage number from 1 to 2000, got " + Shown(*v));
      options.stage = *n;
    } else if (arg == "--auto") {
      options.autoPlay = true;
    } else if (arg == "--ads") {
      const std::string* v = value();
      if (!v) return fail("--ads needs watch, close or fail");
      if (*v == "watch") {
        options.ads = AdsMode::Watch;
      } else if (*v == "close") {
        options.ads = AdsMode::Close;
      } else if (*v == "fail") {
        options.ads = AdsMode::Fail;
      } else {
        return fail("--ads needs watch, close or fail, got " + Shown(*v));
      }
    } else if (arg == "--data-dir" || arg == "--assets" || arg == "--scene" || arg == "--screenshot") {
      const std::string* v = value();
      // An empty value is refused because an empty string in these fields already means that the
      // option was not given. The conditional below picks the field itself, so the assignment
      // writes straight into options.
      if (!v || v->empty()) return fail(arg + " needs a value");
      (arg == "--data-dir"     ? options.dataDir
       : arg == "--assets"     ? options.assetsDir
       : arg == "--screenshot" ? options.screenshot
                               : options.scene) = *v;
    } else {
      return fail("unknown option " + Shown(arg));
    }
  }
  if (options.frames && options.seconds) return fail("--frames and --seconds cannot be used together");
  if (options.stage && !options.scene.empty()) return fail("--stage and --scene cannot be used together");
  if (options.autoPlay && !options.stage) return fail("--auto needs --stage N");
  if (options.autoPlay && !options.screenshot.empty()) {
    return fail("--auto and --screenshot cannot be used together: the automatic player draws no frames");
  }
  return ParseResult{options, {}};
}

}  // namespace lumora
