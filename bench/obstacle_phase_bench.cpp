// The obstacle phase of a move on the largest board, 27 x 27 cells full of lava, chameleons and
// time bombs: the phase's first frame, where all its work is done, and every frame of the phase
// until it reports its end.

#include <benchmark/benchmark.h>

#include "blocks/game_block.h"
#include "play_scene.h"

namespace {

using namespace game;
using bench::kFrame;

constexpr int kSide = 27;
constexpr int kBombTurns = 99;

// Rows 0 and 1 plain blocks (the first window's groups), row 2 chameleons, and below them lava,
// chameleons and time bombs by turns: no lava ever touches a block it could take, so every phase
// searches all of them in all three passes and the board stays as it is.
StageMapData ObstacleStage() {
  StageMapData stage;
  stage.moveCount = 100000;
  stage.mapSize = 33;
  for (int c = 0; c < 5; ++c) stage.basicBlocks.push_back(EncodeSpawn(0, c, 100));
  stage.multimapOrder = {0};
  for (int y = 0; y < kSide; ++y) {
    const ETileKind kind = y == 0 ? ETileKind::START : y == kSide - 1 ? ETileKind::END : ETileKind::NORMAL;
    for (int x = 0; x < kSide; ++x) stage.tiles.push_back(EncodeTile(kind, EDirection::DOWN));
  }
  stage.missions = {EncodeMission(0, 5, 9999)};
  auto add = [&](StageObject o) {
    stage.object_XY.push_back(o.XY());
    stage.object_EtcID.push_back(o.EtcID());
    stage.object_ColorHp.push_back(o.ColorHp());
  };
  for (int y = 2; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int pick = y == 2 ? 1 : (x + y) % 3;
      if (pick == 0) add({x, y, static_cast<int>(EID::LAVA), 0, 6, 1});
      if (pick == 1) add({x, y, static_cast<int>(EID::CHAMELEON), 0, 6, 1});
      if (pick == 2) {
        const EID bomb = (x % 2 == 0) ? EID::TIMEBOMB_ICE : EID::TIMEBOMB_LAVA;
        add({x, y, static_cast<int>(bomb), kBombTurns, 6, 1});
      }
    }
  }
  return stage;
}

// The play scene of that stage waiting for its first tap, its turn loop stopped so that only the
// phase under measure runs.
class ObstacleScene : public bench::PlayScene {
 public:
  ObstacleScene() : PlayScene(ObstacleStage()) {
    logic->gameObject().SetActive(false);
    for (int i = 0; i < 120; ++i) world.Step(kFrame);
    bombs = registry->GetBlocksToUseID(EID::TIMEBOMB_ICE);
    for (GameBlock* b : registry->GetBlocksToUseID(EID::TIMEBOMB_LAVA)) bombs.push_back(b);
  }

  // The bombs start every phase from the same count, so none goes off.
  void WindBombs() {
    for (GameBlock* b : bombs) b->SetETC(kBombTurns);
  }

  std::vector<GameBlock*> bombs;
};

void Count(benchmark::State& state, const ObstacleScene& scene) {
  for (EID kind : {EID::LAVA, EID::CHAMELEON}) {
    state.counters[std::string(EIDName(kind))] = static_cast<double>(scene.registry->GetBlocksToUseID(kind).size());
  }
  state.counters["TIMEBOMB"] = static_cast<double>(scene.bombs.size());
}

// The phase's first frame: its table, the lava search, the count-downs and the colour changes.
void BM_ObstaclePhaseFirstStep27x27(benchmark::State& state) {
  ObstacleScene scene;
  for (auto _ : state) {
    state.PauseTiming();
    scene.WindBombs();
    state.ResumeTiming();
    scene.registry->ActiveObstacle();
    state.PauseTiming();
    for (int i = 0; i < 600 && !scene.registry->IsEndObstacleActive; ++i) scene.world.Step(kFrame);
    state.ResumeTiming();
  }
  Count(state, scene);
}
BENCHMARK(BM_ObstaclePhaseFirstStep27x27)->Unit(benchmark::kMicrosecond);

// The whole phase as frame time: its first step and every frame until it reports its end,
// everything else the scene does in those frames included.
void BM_ObstaclePhaseFrames27x27(benchmark::State& state) {
  ObstacleScene scene;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.WindBombs();
    state.ResumeTiming();
    scene.registry->ActiveObstacle();
    frames = 0;
    for (; frames < 600 && !scene.registry->IsEndObstacleActive; ++frames) scene.world.Step(kFrame);
  }
  Count(state, scene);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ObstaclePhaseFrames27x27)->Unit(benchmark::kMicrosecond);

// The same scene's frame with no phase running, to set the frames above against.
void BM_ObstacleBoardIdleFrame27x27(benchmark::State& state) {
  ObstacleScene scene;
  for (auto _ : state) scene.world.Step(kFrame);
}
BENCHMARK(BM_ObstacleBoardIdleFrame27x27)->Unit(benchmark::kMicrosecond);

}  // namespace
