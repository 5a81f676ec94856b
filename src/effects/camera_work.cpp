#include "effects/camera_work.h"

#include "engine/animation/tween_system.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"

namespace game {

void CameraWork::Start() {
  if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
    camera->orthographicSize =
        PlayLayout::Current().CameraHalfHeight(boardWindowSide, engine::Screen::Width(), engine::Screen::Height());
  }
}

void CameraWork::Move(float x, float y, float duration) {
  auto& tweens = world().GetSystem<engine::TweenSystem>();
  tweens.Kill(move_);
  PlayState& play = PlayState::Of(world());
  play.CameraIsMoving = true;
  move_ = tweens.Move(transform(), {x, y, -10.f}, duration, {.onComplete = [&play] {
                        play.CameraIsMoving = false;
                        if (play.ChangeLogicStateToPop) play.ChangeLogicStateToPop();
                      }});
}

void CameraWork::OnDestroy() {
  if (move_) PlayState::Of(world()).CameraIsMoving = false;
}

void CameraWork::SetPosition(float x, float y) {
  transform().SetPosition({x, y, 0.f});
}

}  // namespace game
