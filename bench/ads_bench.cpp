// The ad facade's cost per frame in the play scene, where it counts the play time of the cycle
// interstitial, with the live backend started over the stand-in and every ad loaded.

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "sdk/ad_mediation.h"
#include "services/ads/ad_manager.h"

namespace {

void BM_AdFacadeFrameWithPlayTimeCount(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  world.RegisterScene("GameScene", [](engine::World&) {});
  engine::GameObject& holder = world.CreateObject("ADManager");
  world.DontDestroyOnLoad(holder);
  game::ADManager& facade = holder.AddComponent<game::ADManager>();
  world.LoadScene("GameScene");
  world.RunFrames(120);
  if (!facade.IsInterstitialTimerOn() || !facade.IsinterstitialAdLoad(game::EInterstitialKind::NEXTSTAGE)) {
    state.SkipWithError("the facade is not counting play time with its ads loaded");
  }
  for (auto _ : state) {
    facade.Update();
    benchmark::DoNotOptimize(facade.InterstitialTimer());
  }
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_AdFacadeFrameWithPlayTimeCount);

}  // namespace
