#pragma once
// Registers the game's scenes with the world; the launcher starts the first one.

#include <string>

namespace engine {
class World;
}

namespace lumora {

void RegisterScenes(engine::World& world);
// The scene a plain start opens.
const char* FirstSceneName();

}  // namespace lumora
