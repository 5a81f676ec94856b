#pragma once
// The play scene's camera: fits its view to the screen (the play layout's fit) when the scene
// starts and again whenever the window's size changes, and moves between the sub-maps of a
// board. While a move runs, the play state's CameraIsMoving is up, and the turn loop and the
// start tour wait on it.

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CameraWork : public engine::Component {
 public:
  // The z the camera stands at, in front of the board.
  static constexpr float kCameraZ = -10.f;

  // Side of the board's visible window in scene units, which the view is fitted around.
  float boardWindowSide = 7.2f;

  // Sets the orthographic size of the camera on this object from the screen's size.
  void Start() override;
  // Fits the view again after the window was resized.
  void Update() override;

  // Moves the camera to (x, y, -10) over `duration` seconds with the tween system's default
  // easing, and returns at once. A move started while one runs replaces it. A completed move
  // calls the play state's ChangeLogicStateToPop.
  void Move(float x, float y, float duration);
  void Move(engine::Vector2 destination, float duration) { Move(destination.x, destination.y, duration); }
  // Puts the camera at (x, y) at once, at the z it moves at; CameraIsMoving is not touched.
  void SetPosition(float x, float y);

  // A camera destroyed mid-move (play left during the start tour) takes its move with it; the
  // flag would otherwise stay up and hold the next scene's turn loop for ever.
  void OnDestroy() override;

 private:
  void Fit();

  engine::TweenHandle move_;
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

// On the camera that draws a play scene's interface layer: it stands where the main camera
// stands and shows as much, every frame.
class UI_CameraMovning : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _MainCamera_Transform;

  void LateUpdate() override;
};

}  // namespace game
