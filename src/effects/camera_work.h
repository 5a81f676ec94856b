#pragma once
// The play scene's camera: fits its view to the screen when the scene starts (the play layout's
// fit) and moves between the sub-maps of a board. While a move runs, the play state's
// CameraIsMoving is up, and the turn loop and the start tour wait on it.

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CameraWork : public engine::Component {
 public:
  // Side of the board's visible window in scene units, which the view is fitted around.
  float boardWindowSide = 7.2f;

  // Sets the orthographic size of the camera on this object from the screen's size.
  void Start() override;

  // Moves the camera to (x, y, -10) over `duration` seconds with the tween system's default
  // easing, and returns at once. A move started while one runs replaces it. A completed move
  // calls the play state's ChangeLogicStateToPop.
  void Move(float x, float y, float duration);
  void Move(engine::Vector2 destination, float duration) { Move(destination.x, destination.y, duration); }
  // Puts the camera at (x, y, 0) at once; CameraIsMoving is not touched.
  void SetPosition(float x, float y);

  // A camera destroyed mid-move (play left during the start tour) takes its move with it; the
  // flag would otherwise stay up and hold the next scene's turn loop for ever.
  void OnDestroy() override;

 private:
  engine::TweenHandle move_;
};

}  // namespace game
