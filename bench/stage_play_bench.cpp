// Whole stages played headless by the automatic player: how many seconds of play the machine
// simulates per second of wall-clock time, and the longest frame of play.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "app/auto_stage_run.h"
#include "blocks/block_manager.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_state.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"
#include "turn/logic_manager.h"
#include "turn/stage_manager.h"

namespace {

constexpr long long kFrameLimit = 60 * 60 * 60;

// CPU time of this thread: frame times that a busy machine's other work does not stretch.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A world that plays one stage to its end with the automatic player, seeded 1. The stage data and
// the player record outlive the play scene, so the first play, which loads them, is not timed.
struct AutoPlayRig {
  explicit AutoPlayRig(int stage) : stage(stage) {
    engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
    world.SetDraws(false);  // as in a headless run: no renderer is ever made
    lumora::RegisterScenes(world);
    Play();
  }
  template <class... OnFrame>
  game::StageRunResult Play(OnFrame&&... onFrame) {
    engine::Random::InitState(1);
    const game::StageRunResult result = game::PlayStageAutomatically(world, game::kGameSceneName, stage, kFrameLimit,
                                                                     std::forward<OnFrame>(onFrame)...);
    quiet.Clear();
    return result;
  }

  int stage;
  engine::LogCapture quiet;  // the sprite tables name sprites no atlas has drawn headless
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope{store};
  engine::World world;
};

// Stage state.range(0) played to its end. Counters: frames played and simulated seconds per second.
// Nothing is timed per frame here: reading the thread's CPU clock is a system call that would cost
// as much as a quiet frame; the frame times are measured below.
void BM_AutoPlayStage(benchmark::State& state) {
  AutoPlayRig rig(static_cast<int>(state.range(0)));
  double simulated = 0.0;
  long long frames = 0;
  for (auto _ : state) {
    const game::StageRunResult result = rig.Play();
    if (!result.ended) state.SkipWithError("the stage did not end");
    frames = result.frames;
    simulated += static_cast<double>(result.frames) / 60.0;
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
// Stage 1: a 9 x 9 board; stage 12: 3 x 3 sub-maps, 27 x 27 cells.
BENCHMARK(BM_AutoPlayStage)->ArgName("stage")->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// The same plays with every frame timed in this thread's CPU time. Counters: the longest frame once
// the board stands (the first frame loads the scene, the next ones build the board until the loop
// leaves its map setting; a 27 x 27 board's build reaches into the third frame) and how many such
// frames took longer than half a millisecond, per play.
void BM_AutoPlayStageFrameTimes(benchmark::State& state) {
  AutoPlayRig rig(static_cast<int>(state.range(0)));
  double worstFrame = 0.0;
  long long slowFrames = 0;
  for (auto _ : state) {
    double frameStart = ThreadSeconds();
    const auto timeFrame = [&](long long played) {
      const double now = ThreadSeconds();
      const double seconds = now - frameStart;
      const auto* logic = game::LogicManager::GetInstance();
      if (played > 2 && logic && logic->GetStateName() != "MAPSETTING") {
        worstFrame = std::max(worstFrame, seconds);
        if (seconds > 0.0005) ++slowFrames;
      }
      frameStart = now;
    };
    if (!rig.Play(timeFrame).ended) state.SkipWithError("the stage did not end");
  }
  state.counters["worst_frame_us"] = worstFrame * 1e6;
  state.counters["frames_over_500us"] =
      static_cast<double>(slowFrames) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_AutoPlayStageFrameTimes)->ArgName("stage")->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// Stage state.range(0) from its start (the board's build) through the camera's whole start tour
// over its sub-maps to the first tap, and that one move played to the next wait, seeded 1.
// Counters: the simulated seconds per second of this thread's CPU time, from the stage start
// (`sim_s_per_cpu_s`) and with the play scene's own load before it (`with_scene_load`).
void BM_StartTourAndOneMove(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::LogCapture quiet;
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  world.SetDraws(false);
  lumora::RegisterScenes(world);
  double loadCpu = 0.0;
  double playCpu = 0.0;
  auto play = [&]() -> long long {
    engine::Random::InitState(1);
    game::PlayState::Of(world).StageNumber = stage;
    const double loadStart = ThreadSeconds();
    world.LoadScene(game::kGameSceneName);
    world.Step(1.f / 60.f);  // the old scene goes and the play scene is built; its loop starts next
    const double playStart = ThreadSeconds();
    loadCpu += playStart - loadStart;
    long long frames = 1;
    auto stepUntil = [&](const auto& done) {
      for (long long limit = frames + 60 * 60; frames < limit;) {
        world.Step(1.f / 60.f);
        ++frames;
        if (done()) return true;
      }
      return false;
    };
    auto waitsForATap = [&] {
      const auto* logic = game::LogicManager::GetInstance();
      const auto* board = game::TileManager::GetInstance();
      const auto* registry = game::BlockManager::GetInstance();
      return logic && board && registry && logic->GetStateName() == "WAITUSERINPUT" && board->IsMultiCameraWorkEnd() &&
             !board->ShuffleOn && registry->IsSwapAble;
    };
    const bool toured = stepUntil(waitsForATap);
    game::StageManager* rules = game::StageManager::GetInstance();
    const int moves = rules ? rules->PreMoveCount : 0;
    if (toured) game::TileManager::GetInstance()->ClickBlock(game::BlockManager::GetInstance()->BlastHintCheck());
    const bool moved = toured && stepUntil([&] { return rules->PreMoveCount < moves && waitsForATap(); });
    playCpu += ThreadSeconds() - playStart;
    return moved ? frames : -1;
  };
  play();  // the stage data and the player record outlive the play scene: loaded before timing
  loadCpu = playCpu = 0.0;
  double simulated = 0.0;
  long long frames = 0;
  for (auto _ : state) {
    frames = play();
    if (frames < 0) state.SkipWithError("the tour or the move did not end");
    simulated += static_cast<double>(frames) / 60.0;
    quiet.Clear();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["sim_s_per_cpu_s"] = playCpu > 0.0 ? simulated / playCpu : 0.0;
  state.counters["with_scene_load"] = playCpu + loadCpu > 0.0 ? simulated / (playCpu + loadCpu) : 0.0;
}
BENCHMARK(BM_StartTourAndOneMove)->ArgName("stage")->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
