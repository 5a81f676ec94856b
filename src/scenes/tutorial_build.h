#pragma once
// The play scene's in-stage tutorial: the controller with the dark cover over the visible window
// (both follow the camera), the touch area behind the board, and the screen panel with the
// character, the hand and the text box, drawn over the HUD and under the popups.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class StageManager;
class TutorialController;

// `window` is the board mask over the visible window (a child of the camera), `windowSide` its
// side in scene units. Run after the play screens are built.
TutorialController& BuildTutorial(engine::World& world, StageManager& stage, engine::GameObject& window,
                                  float windowSide);

}  // namespace game
