#pragma once
// The play scene of a generated stage for the benchmarks: cols x rows sub-maps of plain blocks,
// played from the editor's working record and stepped headless.

#include "blocks/block_manager.h"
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

namespace game::bench {

inline constexpr float kFrame = 1.f / 60.f;

// cols x rows sub-maps falling DOWN from a top row of START cells to a bottom row of END cells,
// five colours drawn at random, a mission no move finishes and moves enough for any run.
inline StageMapData Stage(int cols, int rows) {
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

}  // namespace game::bench
