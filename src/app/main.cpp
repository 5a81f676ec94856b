// `lumora`: the launcher. It links no window backend, so a headless run never loads SDL; a run
// that draws is handed, with the same command line, to `lumora-window` beside it.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

#include "app/launcher.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

// Replaces this process by the window launcher; returns only when that fails, with the reason.
[[maybe_unused]] std::string HandToWindowLauncher(char** argv) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "cannot find this program's folder (" + ec.message() + ")";
  const std::string window = (self.parent_path() / lumora::kWindowLauncherName).string();
  argv[0] = const_cast<char*>(window.c_str());
  ::execv(window.c_str(), argv);
  return "cannot start '" + window + "' (" + std::strerror(errno) + ")";
}

}  // namespace

int main(int argc, char** argv) {
  std::variant<lumora::LaunchOptions, int> read = lumora::ReadCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&read)) return *status;
  const lumora::LaunchOptions& options = std::get<lumora::LaunchOptions>(read);
#if LUMORA_HAVE_WINDOW_LAUNCHER
  if (lumora::NeedsWindowBackend(options)) {
    const std::string error = HandToWindowLauncher(argv);
    if (!options.screenshot.empty()) {
      std::fprintf(stderr, "lumora: %s; no screenshot can be taken\n", error.c_str());
      return 1;
    }
    engine::Log::Error("lumora: " + error + "; running headless instead");
  }
#endif
  return lumora::RunLauncher(options, nullptr);
}
