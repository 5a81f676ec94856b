// One rail and gear step of the obstacle phase over the largest designed board, stage 12's
// 27 x 27 cells: as the stage has them (no rails, no gears), and with a rail circle round every
// sub-map and a gear in the middle of each.

#include <benchmark/benchmark.h>

#include "blocks/big/gear.h"
#include "board/rail_union.h"
#include "play_scene.h"

namespace {

using namespace game;
using bench::kFrame;

void Add(StageMapData& stage, StageObject o) {
  stage.object_XY.push_back(o.XY());
  stage.object_EtcID.push_back(o.EtcID());
  stage.object_ColorHp.push_back(o.ColorHp());
}

// A rail circle on the outer ring of each sub-map (32 pieces each, clockwise) and a gear on the
// middle 3 x 3 of each; stage 12's own objects beside them stay.
StageMapData WithRailsAndGears(StageMapData stage) {
  std::erase_if(stage.object_XY, [](int v) { return v == -1; });
  const std::size_t n = stage.object_XY.size();
  stage.object_EtcID.resize(n);
  stage.object_ColorHp.resize(n);
  int order = 1;
  for (int sx = 0; sx < 27; sx += 9) {
    for (int sy = 0; sy < 27; sy += 9, ++order) {
      for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
          if (i != 0 && i != 8 && j != 0 && j != 8) continue;
          int kind = 0;  // rail kinds by entry and exit side, clockwise round the square
          if (j == 0) kind = i == 0 ? 7 : i == 8 ? 8 : 2;
          if (i == 8 && j > 0) kind = j == 8 ? 12 : 4;
          if (j == 8 && i < 8) kind = i == 0 ? 11 : 1;
          if (i == 0 && j > 0 && j < 8) kind = 3;
          Add(stage, {sx + i, sy + j, static_cast<int>(EID::RAIL), order * 10, 1, kind});
        }
      }
      Add(stage, {sx + 3, sy + 3, static_cast<int>(EID::GEAR), 0, 6, 1});
    }
  }
  return stage;
}

// Stage 12 from the game's own file, waiting for its first tap with its turn loop stopped.
StageMapData Stage12Record(bool railsAndGears) {
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::World scratch;
  DataContainer& data = scratch.CreateObject("DataContainer").AddComponent<DataContainer>();
  data.LoadMapData(12);
  const StageMapData stage = *data.GetMapDataOrNULL(12);
  return railsAndGears ? WithRailsAndGears(stage) : stage;
}

class Stage12 : public bench::PlayScene {
 public:
  explicit Stage12(bool railsAndGears) : PlayScene(Stage12Record(railsAndGears)) {
    logic->gameObject().SetActive(false);
    Rest();
  }
  void Rest() {
    for (int i = 0; i < 600 && !(board->IsRailEnd && registry->IsMovingEnd()); ++i) world.Step(kFrame);
  }
};

// The step itself: every chain moves its blocks one piece on, every gear its ring one cell.
void RailAndGearStep(benchmark::State& state, bool railsAndGears) {
  Stage12 scene(railsAndGears);
  for (auto _ : state) {
    for (const RailUnion& chain : scene.board->RailUnions()) chain.Moving();
    for (Gear* gear : scene.board->Gears()) gear->Moving();
    state.PauseTiming();
    scene.Rest();
    state.ResumeTiming();
  }
  state.counters["chains"] = static_cast<double>(scene.board->RailUnions().size());
  state.counters["gears"] = static_cast<double>(scene.board->Gears().size());
}

void BM_RailAndGearStepStage12(benchmark::State& state) {
  RailAndGearStep(state, false);
}
BENCHMARK(BM_RailAndGearStepStage12)->Unit(benchmark::kMicrosecond);

void BM_RailAndGearStepStage12WithRailsAndGears(benchmark::State& state) {
  RailAndGearStep(state, true);
}
BENCHMARK(BM_RailAndGearStepStage12WithRailsAndGears)->Unit(benchmark::kMicrosecond);

}  // namespace
