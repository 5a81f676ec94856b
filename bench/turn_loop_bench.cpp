// The turn loop's costs on the play scene: finding every tappable group of a full window, one
// gravity pass over the largest board, and a headless frame while a move cascades.

#include <benchmark/benchmark.h>

#include <string>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/resources/resources.h"
#include "foundation/data_container.h"
#include "foundation/stage_encoding.h"
#include "foundation/stage_map_data.h"
#include "scenes/scene_registry.h"
#include "turn/logic_manager.h"
#include "turn/stage_manager.h"

namespace {

using namespace game;

constexpr float kFrame = 1.f / 60.f;

// cols x rows sub-maps falling DOWN from a top row of START cells to a bottom row of END cells,
// five colours drawn at random, a mission no move finishes and moves enough for any run.
StageMapData Stage(int cols, int rows) {
  StageMapData stage;
  stage.moveCount = 100000;
  stage.mapSize = cols * 10 + rows;
  for (int c = 0; c < 5; ++c) stage.basicBlocks.push_back(EncodeSpawn(0, c, 100));
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) stage.multimapOrder.push_back(c * 10 + r);
  }
  for (int y = 0; y < stage.Height(); ++y) {
    const ETileKind kind = y == 0 ? ETileKind::START : y == stage.Height() - 1 ? ETileKind::END : ETileKind::NORMAL;
    for (int x = 0; x < stage.Width(); ++x) stage.tiles.push_back(EncodeTile(kind, EDirection::DOWN));
  }
  stage.missions = {EncodeMission(0, 5, 9999)};
  return stage;
}

// The play scene of a stage, played from the editor's working record, waiting for its first tap.
class PlayScene {
 public:
  explicit PlayScene(const StageMapData& stage) {
    engine::Random::InitState(5);
    engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
    engine::GameObject& holder = world.CreateObject("DataContainer");
    world.DontDestroyOnLoad(holder);
    DataContainer& data = holder.AddComponent<DataContainer>();
    data.LoadBaseMapData();
    data.LoadObstacleData();
    data.LoadTestMapData(stage);
    lumora::RegisterScenes(world);
    world.LoadScene("GameScene");
    world.Step(kFrame);
    StageManager::GetInstance()->SetEditorMode(true);
    logic = LogicManager::GetInstance();
    registry = BlockManager::GetInstance();
    board = TileManager::GetInstance();
    StepUntilWaiting();
  }

  bool IsWaiting() const { return logic->GetStateName() == "WAITUSERINPUT" && !board->ShuffleOn; }
  void StepUntilWaiting() {
    for (int i = 0; i < 3600 && !IsWaiting(); ++i) world.Step(kFrame);
  }

  engine::LogCapture quiet;  // sprites and effect templates the headless scene goes without
  engine::World world;
  LogicManager* logic = nullptr;
  BlockManager* registry = nullptr;
  TileManager* board = nullptr;
};

void BM_BlastHintCheckFull9x9Window(benchmark::State& state) {
  PlayScene scene(Stage(1, 1));
  for (auto _ : state) benchmark::DoNotOptimize(scene.registry->BlastHintCheck());
  state.counters["blocks"] = static_cast<double>(scene.registry->Blocks().size());
}
BENCHMARK(BM_BlastHintCheckFull9x9Window)->Unit(benchmark::kMicrosecond);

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
