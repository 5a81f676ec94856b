#include "scenes/scene_registry.h"

#include "engine/core/world.h"

namespace lumora {

namespace {
constexpr const char* kEmptyScene = "EmptyScene";
}

void RegisterScenes(engine::World& world) {
  // Until the game's own scenes exist the launcher opens an empty one.
  world.RegisterScene(kEmptyScene, [](engine::World&) {});
}

const char* FirstSceneName() { return kEmptyScene; }

}  // namespace lumora
