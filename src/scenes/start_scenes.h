#pragma once
// The scenes of a start as a player makes it: the first scene, which hands over at once; the
// loading scene, which brings the managers that live through the whole run and loads the main
// scene behind its gauge; and the main scene, for now a title and a Play button that lead into
// stage 1.

#include "foundation/load_dummy.h"
#include "foundation/load_manager.h"

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kFirstSceneName = "FirstScene";
inline constexpr const char* kLoadSceneName = LoadDummy::kLoadSceneName;
inline constexpr const char* kMainSceneName = LoadManager::kMainSceneName;

void BuildFirstScene(engine::World& world);
void BuildLoadScene(engine::World& world);
void BuildMainScene(engine::World& world);

// The managers every scene of a run reads (the player's data, the game data, the language and
// the sound), made to outlive scene loads where they are not there yet. The loading scene loads
// them step by step; a scene opened on its own asks for them loaded at once.
enum class LoadNow { No, Yes };
void MakeLastingManagers(engine::World& world, LoadNow load);

}  // namespace game
