// Reading the player's progress at start-up: every field and the stars of all 2,000 stages,
// each verified against its check value.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/settings/settings_store.h"
#include "foundation/data_container.h"
#include "foundation/player_data.h"

namespace {

void BM_LoadProgressOf2000Stages(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data()) ? pattern : std::string("lumora-bench");
  engine::DataFolder::Set(folder);
  {
    engine::SettingsStore store(folder);
    engine::SettingsStore::CurrentScope scope(store);
    engine::World world;
    game::PlayerData& player = world.CreateObject("PlayerData").AddComponent<game::PlayerData>();
    store.Write([&](engine::SettingsWriter&) {
      player.SetPresentLevel(game::kTotalStage);
      player.SetGold(12345);
      for (int level = 1; level <= game::kTotalStage; ++level) player.SetLevelStartCount(level, level % 3 + 1);
    });
  }
  // As at start-up: the store is open, the record reads everything from it.
  engine::SettingsStore store(folder);
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  game::PlayerData& player = world.CreateObject("PlayerData").AddComponent<game::PlayerData>();
  for (auto _ : state) {
    player.LoadData();
    benchmark::DoNotOptimize(player.GetTotalStarCount());
  }
  if (player.GetTotalStarCount() != 4001) state.SkipWithError("the stars did not read back");
  engine::DataFolder::Set({});
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_LoadProgressOf2000Stages)->Unit(benchmark::kMillisecond);

}  // namespace
