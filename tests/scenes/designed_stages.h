#pragma once
// The stage numbers of the designed stages shipped in assets/MapData (the files named by four
// digits), for tests that play each of them.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace game::testing {

inline std::vector<int> DesignedStages() {
  std::vector<int> stages;
  for (const std::filesystem::directory_entry& file :
       std::filesystem::directory_iterator(std::filesystem::path(LUMORA_SOURCE_DIR) / "assets/MapData")) {
    const std::string stem = file.path().stem().string();
    if (stem.size() == 4) stages.push_back(std::stoi(stem));
  }
  std::sort(stages.begin(), stages.end());
  return stages;
}

}  // namespace game::testing
