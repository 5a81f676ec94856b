#pragma once
// A private assets folder for one test: files written into it are what Resources reads, and
// the previous root and working folder come back when the test ends.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"

namespace game::testing {

class TempAssets {
 public:
  TempAssets() : previousRoot_(engine::Resources::Root()), previousCwd_(std::filesystem::current_path()) {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() /
            ("lumora-foundation-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(root_ / "cwd");
    engine::Resources::SetRoot(root_);
    std::filesystem::current_path(root_ / "cwd");
  }
  ~TempAssets() {
    std::filesystem::current_path(previousCwd_);
    engine::Resources::SetRoot(previousRoot_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // Writes <root>/<path>.json.
  void Write(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = root_ / (std::string(path) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Copies a shipped file (a resource path, "settings/particles") or a whole folder ("effects")
  // of the game's assets into this folder.
  void CopyShipped(std::string_view path) const {
    const std::filesystem::path shipped = std::filesystem::path(LUMORA_SOURCE_DIR) / "assets";
    std::filesystem::path from = shipped / std::string(path);
    std::filesystem::path to = root_ / std::string(path);
    if (!std::filesystem::is_directory(from)) {
      from += ".json";
      to += ".json";
    }
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // The folder the test runs in (the editor writes its stage files there).
  std::filesystem::path WorkingFolder() const { return root_ / "cwd"; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previousRoot_;
  std::filesystem::path previousCwd_;
};

}  // namespace game::testing
