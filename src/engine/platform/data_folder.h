#pragma once
// Where the player's data lives (stored settings, saved games, analytics files): the launcher's
// --data-dir. Empty until the launcher or a test sets it.

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  static void Set(std::filesystem::path folder);
  static const std::filesystem::path& Path();
};

}  // namespace engine
