#include "app/launch_checks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/excerpt.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

bool IsUsableFolder(const fs::path& path, int mode) {
  std::error_code ec;
  return fs::is_directory(path, ec) && ::access(path.c_str(), mode) == 0;
}

}  // namespace

std::string Shown(std::string_view value) {
  std::string shown(1, '\'');
  shown += engine::Excerpt(value, 200);
  shown += '\'';
  return shown;
}

std::optional<std::string> AssetsProblem(const fs::path& assets) {
  if (!IsUsableFolder(assets, R_OK | X_OK)) return "--assets: " + Shown(assets.string()) + " is not a readable folder";
  // The rule table, the base stage and the play scene's templates: without them a stage has no
  // board to play, and a run would end at once as if cleared.
  static const char* const kNeeded[] = {"BlockData.json", "MapData/Base_Mapdata.json", "settings/pool_GameScene.json"};
  std::string missing;
  for (const char* file : kNeeded) {
    std::error_code ec;
    if (fs::is_regular_file(assets / file, ec)) continue;
    missing += (missing.empty() ? "" : ", ") + std::string(file);
  }
  if (missing.empty()) return std::nullopt;
  return "--assets: " + Shown(assets.string()) + " does not hold the game's data (no " + missing + ")";
}

bool CanWriteFile(const fs::path& file) {
  // Non-blocking, so that a pipe in the file's place cannot hold the start.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(file.c_str());
    return true;
  }
  if (errno != EEXIST) return false;
  fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::optional<std::string> PrepareDataFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "--data-dir: cannot make " + Shown(folder.string()) + " (" + ec.message() + ")";
  if (!IsUsableFolder(folder, R_OK | W_OK | X_OK)) {
    return "--data-dir: " + Shown(folder.string()) + " is not a folder that can be read and written";
  }
  return std::nullopt;
}

}  // namespace lumora
