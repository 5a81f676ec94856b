// The swap hint search: every block of a full 9 x 9 window tried against its four neighbours,
// on a board of one sub-map and on the largest board, where only the window's blocks count.

#include <benchmark/benchmark.h>

#include "blocks/block_manager.h"
#include "play_scene.h"

namespace {

using namespace game;
using bench::PlayScene;
using bench::Stage;

void BM_HintCheckFull9x9Window(benchmark::State& state) {
  PlayScene scene(Stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(0))));
  bool found = false;
  for (auto _ : state) {
    const std::optional<HintInfo> hint = scene.registry->HintCheck();
    found = hint.has_value();
    benchmark::DoNotOptimize(hint);
  }
  state.counters["blocks"] = static_cast<double>(scene.registry->Blocks().size());
  state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_HintCheckFull9x9Window)->ArgName("submaps")->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
