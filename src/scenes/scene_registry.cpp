/*
 * Registers the templates, the popup animations and the scene builders with the world, tying each
 * scene name to the function that fills it. Building happens later, when a scene is opened by its
 * name.
 */
#include "scenes/scene_registry.h"

#include "effects/effect_templates.h"
#include "engine/core/world.h"
#include "scenes/board_templates.h"
#include "scenes/game_scene.h"
#include "scenes/popup_animations.h"
#include "scenes/popup_templates.h"
#include "scenes/start_scenes.h"

namespace lumora {

namespace {
constexpr const char* kEmptyScene = "EmptyScene";
}

void RegisterScenes(engine::World& world) {
  // Its builder does nothing, so this scene adds no objects.
  world.RegisterScene(kEmptyScene, [](engine::World&) {});
  game::RegisterBoardTemplates(world);
  game::RegisterEffectTemplates(world);
  game::RegisterPopupTemplates(world);
  // Popup timings are read once, here.
  game::RegisterPopupAnimations(world, game::PopupTimings::Load());
  world.RegisterScene(game::kGameSceneName, game::BuildGameScene);
  world.RegisterScene(game::kFirstSceneName, game::BuildFirstScene);
  world.RegisterScene(game::kLoadSceneName, game::BuildLoadScene);
  world.RegisterScene(game::kMainSceneName, game::BuildMainScene);
}

const char* FirstSceneName() {
  return game::kFirstSceneName;
}

}  // namespace lumora
