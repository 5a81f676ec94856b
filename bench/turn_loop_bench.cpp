// The turn loop's costs on the play scene: finding every tappable group of a full window, one
// gravity pass over the largest board, and a headless frame while a move cascades.

#include <benchmark/benchmark.h>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "play_scene.h"

namespace {

using namespace game;
using bench::kFrame;
using bench::PlayScene;
using bench::Stage;

void BM_BlastHintCheckFull9x9Window(benchmark::State& state) {
  PlayScene scene(Stage(1, 1));
  for (auto _ : state) benchmark::DoNotOptimize(scene.registry->BlastHintCheck());
  state.counters["blocks"] = static_cast<double>(scene.registry->Blocks().size());
}
BENCHMARK(BM_BlastHintCheckFull9x9Window)->Unit(benchmark::kMicrosecond);

// The same search on a 3 x 3 sub-map board (729 blocks): the window is one sub-map, so most of
// the blocks the search walks lie outside it.
void BM_BlastHintCheckFull9x9WindowOf3x3SubMaps(benchmark::State& state) {
  PlayScene scene(Stage(3, 3));
  for (auto _ : state) benchmark::DoNotOptimize(scene.registry->BlastHintCheck());
  state.counters["blocks"] = static_cast<double>(scene.registry->Blocks().size());
}
BENCHMARK(BM_BlastHintCheckFull9x9WindowOf3x3SubMaps)->Unit(benchmark::kMicrosecond);

// A settled board: the pass walks every lane and moves nothing.
void BM_GravityPassSettled3x3SubMaps(benchmark::State& state) {
  PlayScene scene(Stage(3, 3));
  for (auto _ : state) scene.board->Drop();
  state.counters["cells"] = static_cast<double>(scene.board->Tiles().size());
}
BENCHMARK(BM_GravityPassSettled3x3SubMaps)->Unit(benchmark::kMicrosecond);

// The bottom row popped: the pass moves every other block of the board down one cell.
void BM_GravityPassAfterBottomRow3x3SubMaps(benchmark::State& state) {
  PlayScene scene(Stage(3, 3));
  const int bottom = 26;
  for (auto _ : state) {
    state.PauseTiming();
    for (int x = 0; x < 27; ++x) {
      GameTile* cell = scene.board->GetTileOrNull({x, bottom});
      if (GameBlock* b = cell ? cell->NormalBlock() : nullptr) {
        cell->RemoveBlock(b);
        b->Clear();
      }
    }
    state.ResumeTiming();
    scene.board->Drop();
    state.PauseTiming();
    scene.board->CreateBlock();
    for (int i = 0; i < 120 && !scene.registry->IsMovingEnd(); ++i) scene.world.Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GravityPassAfterBottomRow3x3SubMaps)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Every frame of moves played one after the other on the hint block: merge flights, pops, falls,
// refills, bounces and the waits between them.
void BM_HeadlessFrameDuringACascade9x9(benchmark::State& state) {
  PlayScene scene(Stage(1, 1));
  for (auto _ : state) {
    if (scene.IsWaiting()) {
      state.PauseTiming();
      scene.board->ClickBlock(scene.registry->BlastHintCheck());
      state.ResumeTiming();
    }
    scene.world.Step(kFrame);
  }
}
BENCHMARK(BM_HeadlessFrameDuringACascade9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
