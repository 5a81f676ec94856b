#include "scenes/scene_registry.h"

#include "engine/core/world.h"
#include "scenes/board_templates.h"
#include "scenes/game_scene.h"

namespace lumora {

namespace {
constexpr const char* kEmptyScene = "EmptyScene";
}

void RegisterScenes(engine::World& world) {
  // Until the game's own scenes exist the launcher opens an empty one.
  world.RegisterScene(kEmptyScene, [](engine::World&) {});
  game::RegisterBoardTemplates(world);
  game::RegisterTurnTemplates(world);
  world.RegisterScene(game::kGameSceneName, game::BuildGameScene);
}

const char* FirstSceneName() { return kEmptyScene; }

}  // namespace lumora
