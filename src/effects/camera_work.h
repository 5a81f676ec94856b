#pragma once
// The play scene's camera: fits its view to the screen when the scene starts (the play layout's
// fit) and moves between the sub-maps of a board. While a move runs, IsMoving is up, and the
// turn loop and the start tour wait on it.

#include <functional>

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CameraWork : public engine::Component {
 public:
  // True from the start of a Move until it has ended.
  inline static bool IsMoving = false;

  // Hook for the turn loop: called at the end of every completed move, after IsMoving went
  // down, to switch the loop to a fresh pop state (ChangeLogicState with a new PopLogic). The
  // turn loop sets it when it starts; until then a move just ends.
  inline static std::function<void()> ChangeLogicStateToPop;

  // Side of the board's visible window in scene units, which the view is fitted around.
  float boardWindowSide = 7.2f;

  // Sets the orthographic size of the camera on this object from the screen's size.
  void Start() override;

  // Moves the camera to (x, y, -10) over `duration` seconds with the tween system's default
  // easing, and returns at once. A move started while one runs replaces it.
  void Move(float x, float y, float duration);
  void Move(engine::Vector2 destination, float duration) { Move(destination.x, destination.y, duration); }
  // Puts the camera at (x, y, 0) at once; IsMoving is not touched.
  void SetPosition(float x, float y);

  // A camera destroyed mid-move (play left during the start tour) takes its move with it; the
  // flag would otherwise stay up and hold the next scene's turn loop for ever.
  void OnDestroy() override;

 private:
  engine::TweenHandle move_;
};

}  // namespace game
