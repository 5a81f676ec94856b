// A whole stage played headless by the automatic player: how many seconds of play the machine
// simulates per second of wall-clock time.

#include <benchmark/benchmark.h>

#include "app/auto_stage_run.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"

namespace {

void BM_AutoPlayStage0001(benchmark::State& state) {
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::LogCapture quiet;  // the sprite tables name sprites no atlas has drawn headless
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  lumora::RegisterScenes(world);
  // The stage data and the player record outlive the play scene; load them before timing.
  engine::Random::InitState(1);
  game::PlayStageAutomatically(world, game::kGameSceneName, 1, 60 * 60 * 60);
  double simulated = 0.0;
  long long frames = 0;
  for (auto _ : state) {
    engine::Random::InitState(1);
    const game::StageRunResult result = game::PlayStageAutomatically(world, game::kGameSceneName, 1, 60 * 60 * 60);
    if (!result.ended) state.SkipWithError("stage 1 did not end");
    frames = result.frames;
    simulated += static_cast<double>(result.frames) / 60.0;
    quiet.Clear();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoPlayStage0001)->Unit(benchmark::kMillisecond);

}  // namespace
