#pragma once
// A designed stage played to its end as the launcher plays it: the shipped assets, the game's
// scenes and the automatic player, with a look at the world after every frame.

#include <filesystem>

#include "app/auto_stage_run.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"

namespace game::testing {

inline StageRunResult PlayDesignedStage(int stage, const StageFrameObserver& afterFrame) {
  const std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  StageRunResult result;
  {
    engine::World world;
    lumora::RegisterScenes(world);
    result = PlayStageAutomatically(world, kGameSceneName, stage, 60 * 60 * 10, afterFrame);
  }
  engine::Resources::SetRoot(previous);
  return result;
}

}  // namespace game::testing
