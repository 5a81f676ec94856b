#pragma once
// The play scene of a stage ("GameScene"): the camera, the managers of the board, the blocks,
// the stage rules and the effects, the pool with its template list, and the turn loop's start.

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kGameSceneName = "GameScene";

void BuildGameScene(engine::World& world);

}  // namespace game
