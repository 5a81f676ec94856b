// Explosions: the largest ones registered and expanded into their lists and waves, and a
// headless frame of the largest board while combinations of specials go off on it.

#include <benchmark/benchmark.h>

#include <utility>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/explosion.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "play_scene.h"

namespace {

using namespace game;
using bench::kFrame;
using bench::PlayScene;
using bench::Stage;

// The records a combination on the window's centre registers: its rays, their jam and shield
// lists and the waves, as the cell builds them.
void Register(Explosion& e, ECombine combine, GameTile& centre, const TileManager* board) {
  const std::vector<DirectionTile> rays = BombRays(combine, centre);
  for (const DirectionTile& ray : rays) {
    e.AddJamRay(ray, false);
    e.AddShieldRay(ray);
  }
  if (combine == ECombine::RAINBOW_RAINBOW) {
    e.RegisterDoubleBombTile(rays, board);
  } else {
    e.RegisterBombTile(rays, board);
  }
}

void BM_RegisterLargestExplosion(benchmark::State& state) {
  const auto combine = static_cast<ECombine>(state.range(0));
  PlayScene scene(Stage(1, 1));
  GameTile& centre = *scene.board->GetTileOrNull({4, 4});
  std::size_t cells = 0;
  for (auto _ : state) {
    Explosion e;
    Register(e, combine, centre, scene.board);
    benchmark::DoNotOptimize(e.bombPopList.data());
    cells = 0;
    for (const auto& wave : e.bombPopList) cells += wave.size();
    // The flood's marks come off with its end, as they do when its routine ends.
    e.ClearFloodMarks();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_RegisterLargestExplosion)
    ->ArgName("combine")
    ->Arg(static_cast<int>(ECombine::RAINBOW_RAINBOW))
    ->Arg(static_cast<int>(ECombine::BIG_RHOMBUS))
    ->Unit(benchmark::kMicrosecond);

// The frames in which a combination's waves run on a 27 x 27 board: each move taps a pair of
// specials at the window's centre, and the frames before its waves start and after they end
// (the flights, the big effects' wait, the falls and refills) are stepped outside the timing.
void BM_HeadlessFrameDuringACombination27x27(benchmark::State& state) {
  // All 3 x 3 sub-maps built, the first one in play (a plain mission would move the window on).
  StageMapData stage = Stage(3, 3);
  stage.multimapOrder = {0};
  PlayScene scene(stage);
  const CellPosition centre = scene.board->PreViewLeftTop() + CellPosition{4, 4};
  const std::pair<EID, EID> pairs[] = {{EID::RHOMBUS, EID::RHOMBUS},
                                       {EID::RHOMBUS, EID::HORIZONTAL},
                                       {EID::HORIZONTAL, EID::VERTICAL},
                                       {EID::COLOR_BOMB, EID::COLOR_BOMB}};
  std::size_t move = 0;
  for (auto _ : state) {
    if (!scene.board->IsBombing()) {
      state.PauseTiming();
      for (int i = 0; i < 3600 && !scene.board->IsBombing(); ++i) {
        if (scene.IsWaiting()) {
          const auto [tapped, partner] = pairs[move++ % std::size(pairs)];
          GameBlock* block = scene.board->GetTileOrNull(centre)->NormalBlock();
          GameBlock* beside = scene.board->GetTileOrNull(centre + CellPosition{1, 0})->NormalBlock();
          block->Setting(EColor::RED, tapped, 1, 0);
          beside->Setting(EColor::RED, partner, 1, 0);
          scene.registry->BlastHintCheck();
          scene.board->ClickBlock(block);
        }
        scene.world.Step(kFrame);
      }
      state.ResumeTiming();
    }
    scene.world.Step(kFrame);
  }
  state.counters["moves"] = static_cast<double>(move);
}
BENCHMARK(BM_HeadlessFrameDuringACombination27x27)->Unit(benchmark::kMicrosecond);

}  // namespace
