#pragma once
// The run behind every `lumora` command: checks the values, prepares the folders, loads the
// tables and steps the world, headless or through a window backend its caller supplies. The
// `lumora` command itself links no window backend (a headless run never loads SDL); a run
// that draws goes on in `lumora-window`, the same launcher with the SDL backend.

#include <optional>
#include <string>
#include <variant>

#include "app/launch_options.h"

namespace engine {
class SpriteCatalog;
class SoundTable;
class World;
}  // namespace engine

namespace lumora {

// The name of the launcher with the window backend, beside `lumora`.
inline constexpr const char* kWindowLauncherName = "lumora-window";

// What a window backend is given once the world stands ready.
struct WindowRun {
  const LaunchOptions& options;
  const engine::SpriteCatalog& sprites;
  const engine::SoundTable& sounds;
  long long frameLimit;  // negative: none
  bool offscreen;        // no display, or SDL's offscreen driver: fixed 1/60 s frames
};

// Runs the frames in a window and returns the exit status, or nullopt (logged) when no window
// could be opened and the run goes on headless.
using WindowBackend = std::optional<int> (*)(engine::World& world, const WindowRun& run);

// The options to run with, or the exit status when there is nothing to run (the usage was
// printed, or a bad value refused with one line on stderr).
std::variant<LaunchOptions, int> ReadCommandLine(int argc, char** argv);

// Whether the run needs the window backend: it draws frames (a window where there is a display,
// offscreen frames for a screenshot or under SDL's offscreen driver), or it names a screenshot.
bool NeedsWindowBackend(const LaunchOptions& options);

// The whole run. Without a backend a run that would draw goes on headless, and a screenshot is
// refused.
int RunLauncher(const LaunchOptions& options, WindowBackend window);

// The one line on stderr and status 2 of a refused value.
int Refuse(const std::string& message);

}  // namespace lumora
