#include "effects/camera_work.h"

#include "engine/animation/tween_system.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/play_layout.h"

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
  IsMoving = true;
  move_ = tweens.Move(transform(), {x, y, -10.f}, duration, {.onComplete = [] {
                        IsMoving = false;
                        if (ChangeLogicStateToPop) ChangeLogicStateToPop();
                      }});
}

void CameraWork::OnDestroy() {
  if (move_) IsMoving = false;
}

void CameraWork::SetPosition(float x, float y) {
  transform().SetPosition({x, y, 0.f});
}

}  // namespace game
