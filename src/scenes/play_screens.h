#pragma once
// The play scene's screens: the canvas with its event system, the HUD (`GameUI`) in the bands
// the play layout leaves above and below the board, and the popup host over both.

namespace engine {
class World;
}

namespace game {

class GameUI;
class StageManager;

GameUI& BuildPlayScreens(engine::World& world, StageManager& stage);

}  // namespace game
