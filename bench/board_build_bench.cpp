// Building a board from a stage record at stage start, with the pool already holding the cells
// and blocks it hands out (as it does once the play scene has buffered them).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "blocks/big/tablet_container.h"
#include "blocks/block_manager.h"
#include "board/tile_manager.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_library.h"
#include "foundation/data_container.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/sprite_container.h"
#include "foundation/stage_map_data.h"
#include "scenes/board_templates.h"
#include "turn/stage_manager.h"

namespace {

using namespace game;

// A stage of cols x rows sub-maps: START cells along the top, END cells along the bottom,
// five colours, and a few obstacles and markers on every sub-map.
StageMapData MakeStage(int cols, int rows) {
  StageMapData stage;
  stage.stageNum = 1;
  stage.moveCount = 30;
  stage.mapSize = cols * 10 + rows;
  stage.basicBlocks = {10000, 10001, 10002, 10003, 10004};
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) stage.multimapOrder.push_back(c * 10 + r);
  }
  const int width = cols * 9;
  const int height = rows * 9;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) stage.tiles.push_back(y == 0 ? 32 : y == height - 1 ? 33 : 30);
  }
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const int x = c * 9;
      const int y = r * 9;
      auto add = [&](int dx, int dy, int etcId, int colorHp) {
        stage.object_XY.push_back((x + dx) * 100 + (y + dy));
        stage.object_EtcID.push_back(etcId);
        stage.object_ColorHp.push_back(colorHp);
      };
      add(2, 3, 0, 201);  // a plain block of a fixed colour
      add(4, 4, 1, 1);    // a rocket
      add(6, 2, 33, 0);   // a barricade
      add(1, 6, 3, 1);    // a bomb with its overlay
    }
  }
  return stage;
}

class BoardBench {
 public:
  explicit BoardBench(const StageMapData& stage) : cells_(stage.Width() * stage.Height()) {
    engine::Random::InitState(1);
    RegisterBoardTemplates(world);
    world.CreateObject("BoardPieces");
    pool = &world.CreateObject("DynamicObjectPool").AddComponent<DynamicObjectPool>();
    PoolTemplateList templates;
    templates._objectPrefabs = {"GameTile",     "NormalBlock",  "ObstacleBlock", "CircleBombDummy",
                                "RainbowDummy", "BarricadeObj", "Arrow",         "TimeBombText"};
    templates._objectParents.assign(templates._objectPrefabs.size(), "BoardPieces");
    templates._defaultBufferAmount = 0;
    pool->SetTemplates(templates);
    pool->Init();
    data = &world.CreateObject("DataContainer").AddComponent<DataContainer>();
    data->LoadTestMapData(stage);
    auto& sprites = world.CreateObject("SpriteContainer").AddComponent<SpriteContainer>();
    for (int id : {0, 1, 3, 997, 998, 999}) {
      BlockSpriteInfo& row = sprites.list.emplace_back();
      row.id = static_cast<EID>(id);
      for (int c = 0; c <= 6; ++c) {
        HpColorMatrix& colour = row.colors.emplace_back();
        colour.color = static_cast<EColor>(c);
        colour.hp.push_back(
            engine::SpriteLibrary::Add({.name = "bench_" + std::to_string(id) + "_" + std::to_string(c)}));
      }
    }
    stage_ = &world.CreateObject("StageManager").AddComponent<StageManager>();
    stage_->SetEditorMode(true);
    stage_->GameStart();
    registry = &world.CreateObject("BlockManager").AddComponent<BlockManager>();
    board = &world.CreateObject("TileManager").AddComponent<TileManager>();
    board->tabletContainer = &board->gameObject().AddComponent<TabletContainer>();
    registry->Init();
    Build();
    TearDown();
  }

  void Build() {
    board->GameStart();
    board->SettingTile();
    board->RelicException();
  }

  // Back to a warm pool: blocks kept by their own Clear, and as many fresh cells as the board
  // takes (a torn-down board destroys its cells).
  void TearDown() {
    registry->Clear();
    board->Clear();
    world.Step(1.f / 60.f);
    registry->Init();
    std::vector<engine::GameObject*> fresh;
    for (int i = pool->PooledCount("GameTile"); i < cells_; ++i)
      fresh.push_back(pool->GetObjectForType("GameTile", false));
    for (engine::GameObject* cell : fresh) pool->PoolObject(cell, true);
  }

  engine::World world;
  DynamicObjectPool* pool = nullptr;
  DataContainer* data = nullptr;
  StageManager* stage_ = nullptr;
  BlockManager* registry = nullptr;
  TileManager* board = nullptr;

 private:
  int cells_;
};

void BuildBoard(benchmark::State& state, int cols, int rows) {
  BoardBench bench(MakeStage(cols, rows));
  for (auto _ : state) {
    bench.Build();
    state.PauseTiming();
    bench.TearDown();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(cols * rows * 81);
}

void BM_BuildBoard3x3SubMaps(benchmark::State& state) {
  BuildBoard(state, 3, 3);
}
BENCHMARK(BM_BuildBoard3x3SubMaps)->Unit(benchmark::kMillisecond);

void BM_BuildBoardSingle9x9(benchmark::State& state) {
  BuildBoard(state, 1, 1);
}
BENCHMARK(BM_BuildBoardSingle9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
