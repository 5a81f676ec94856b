/*
 * Fits the camera's orthographic size to the screen and slides the camera with one tween at a
 * time. Start and Update share one fit, which records the screen size it used, so the work is
 * repeated only after a change. A move raises a flag in the play state and its completion lowers
 * it, while the second component copies the main camera's position and size late in the frame.
 */
#include "effects/camera_work.h"

#include "engine/animation/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"

namespace game {

void CameraWork::Start() {
  Fit();
}

void CameraWork::Update() {
  if (engine::Screen::Width() != fittedWidth_ || engine::Screen::Height() != fittedHeight_) Fit();
}

void CameraWork::Fit() {
  fittedWidth_ = engine::Screen::Width();
  fittedHeight_ = engine::Screen::Height();
  if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
    camera->orthographicSize = PlayLayout::Current().CameraHalfHeight(boardWindowSide, fittedWidth_, fittedHeight_);
  }
}

void CameraWork::Move(float x, float y, float duration) {
  auto& tweens = world().GetSystem<engine::TweenSystem>();
  tweens.Kill(move_);
  PlayState& play = PlayState::Of(world());
  play.CameraIsMoving = true;
  move_ = tweens.Move(transform(), {x, y, kCameraZ}, duration, {.onComplete = [&play] {
                        // The flag falls before the callback runs, so a Move started from inside
                        // the callback can raise it again and keep it up.
                        play.CameraIsMoving = false;
                        if (play.ChangeLogicStateToPop) play.ChangeLogicStateToPop();
                      }});
}

void CameraWork::OnDestroy() {
  if (move_) PlayState::Of(world()).CameraIsMoving = false;
}

void CameraWork::SetPosition(float x, float y) {
  transform().SetPosition({x, y, kCameraZ});
}

void UI_CameraMovning::LateUpdate() {
  engine::GameObject* main = _MainCamera_Transform.Get();
  if (!main) return;
  transform().SetPosition(main->transform().Position());
  auto* own = gameObject().GetComponent<engine::Camera>();
  const auto* theirs = main->GetComponent<engine::Camera>();
  if (own && theirs) own->orthographicSize = theirs->orthographicSize;
}

}  // namespace game
