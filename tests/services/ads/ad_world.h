#pragma once
// A world for the ad tests: settings in memory, the game's assets (or the ad fixture's), the
// stand-in package with quick loads, and the log of everything that happened.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "sdk/ad_mediation.h"

namespace game::testing {

inline constexpr float kFrame = 1.f / 60.f;
// What assets/settings/ad_units.json gives.
inline constexpr std::string_view kBannerUnit = "0000000000000b01";
inline constexpr std::string_view kInterstitialUnit = "0000000000000101";
inline constexpr std::string_view kRewardedUnit = "0000000000000e01";

// The ad lines of a log, each from its "[광고 알림]" on (without the log level before it).
inline std::vector<std::string> AdLines(const engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log.Lines()) {
    if (const std::size_t at = line.find("[광고 알림]"); at != std::string::npos) lines.push_back(line.substr(at));
  }
  return lines;
}

struct AdWorld {
  engine::SettingsStore ownStore;
  // The world's settings: its own, or ones shared with a world before it (a game started again).
  engine::SettingsStore& store;
  engine::SettingsStore::CurrentScope scope{store};
  engine::LogCapture log;
  engine::World world;
  sdk::AdMediation& package = world.GetSystem<sdk::AdMediation>();

  explicit AdWorld(std::string_view assets = LUMORA_SOURCE_DIR "/assets", engine::SettingsStore* shared = nullptr)
      : store(shared ? *shared : ownStore) {
    engine::Resources::SetRoot(std::string(assets));
    world.RegisterScene("GameScene", [](engine::World&) {});
    world.RegisterScene("MainScene", [](engine::World&) {});
    package.behaviour.loadDelaySeconds = 0.1f;
  }
  void Frames(int count) { world.RunFrames(count, kFrame); }
  // Long enough for the package to start and every requested unit to load.
  void Settle() { Frames(10); }
  void Enter(const char* scene) {
    world.LoadScene(scene);
    Frames(1);
  }
  // The ad lines written since the last call, in order.
  std::vector<std::string> TakeAdLines() {
    std::vector<std::string> lines = AdLines(log);
    log.Clear();
    return lines;
  }
  int CountLines(std::string_view fragment) const {
    int n = 0;
    for (const std::string& line : log.Lines()) n += line.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }
};

}  // namespace game::testing
