// The foundation's costs at start-up and in play: loading every stage file, and handing out a
// kept object from a pool of many templates.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/data_container.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/resource_loader.h"
#include "foundation/stage_map_data.h"

namespace {

namespace fs = std::filesystem;

// 2,000 stage files of three by three sub-maps, with objects and missions, written once and
// removed when the benchmarks end.
struct GeneratedStages {
  fs::path dir;
  ~GeneratedStages() {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
};

fs::path StageFolder() {
  static const GeneratedStages stages{[] {
    fs::path dir = fs::temp_directory_path() / ("lumora-bench-stages-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "MapData");
    std::mt19937 random(1);
    for (int s = 0; s <= game::kTotalStage; ++s) {
      game::StageMapData data = game::DataContainer::FallbackBaseMap();
      data.stageNum = s;
      data.mapSize = 33;
      data.multimapOrder = {0, 1, 2, 12, 11, 10, 20, 21, 22};
      data.tiles.assign(27 * 27, 30);
      for (int x = 0; x < 27; ++x) {
        data.tiles[static_cast<std::size_t>(x)] = 32;
        data.tiles[static_cast<std::size_t>(26 * 27 + x)] = 33;
      }
      data.missions = {200000 + static_cast<int>(random() % 5), 120080};
      for (int k = 0; k < 40; ++k) {
        data.object_XY.push_back(static_cast<int>(random() % 27) * 100 + static_cast<int>(random() % 27));
        data.object_EtcID.push_back(8);
        data.object_ColorHp.push_back(601 + static_cast<int>(random() % 3));
      }
      const std::string name = s == 0 ? "Base_Mapdata" : game::FourDigits(s);
      std::ofstream(dir / "MapData" / (name + ".json")) << data.ToJson().dump();
    }
    return dir;
  }()};
  return stages.dir;
}

void BM_InitData2000StagesOf3x3SubMaps(benchmark::State& state) {
  const fs::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(StageFolder());
  // No rule or tutorial tables here: their absence is logged, not measured.
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  engine::LogCapture quiet;
  for (auto _ : state) {
    game::DataContainer container;
    container.InitData();
    benchmark::DoNotOptimize(container.GetMissionID().data());
  }
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);
  engine::Resources::SetRoot(previous);
}
BENCHMARK(BM_InitData2000StagesOf3x3SubMaps)->Unit(benchmark::kMillisecond);

// Request with reuse and return with keep, on the last of 40 templates (the longest name search).
void BM_GetObjectForTypeWithReuse40Templates(benchmark::State& state) {
  engine::World world;
  game::PoolTemplateList list;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "Particle_Template" + std::to_string(i);
    world.RegisterTemplate(name, [](engine::GameObject&) {});
    list._objectPrefabs.push_back(name);
    list._objectParents.push_back("Effects");
  }
  world.CreateObject("Effects");
  auto& pool = world.CreateObject("Pool").AddComponent<game::DynamicObjectPool>();
  pool.SetTemplates(list);
  pool.Init();
  const std::string last = list._objectPrefabs.back();
  for (auto _ : state) {
    engine::GameObject* object = pool.GetObjectForType(last, true);
    benchmark::DoNotOptimize(object);
    pool.PoolObject(object, true);
  }
}
BENCHMARK(BM_GetObjectForTypeWithReuse40Templates);

}  // namespace
