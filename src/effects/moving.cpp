#include "effects/moving.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/sound_manager.h"

namespace game {
namespace {

// Two keys with flat tangents: the missile leaves slowly, is fastest halfway and slows into
// its end.
float Ease(float u) {
  return u * u * (3.f - 2.f * u);
}

}  // namespace

engine::Vector3 Moving::ScenePointOf(const engine::Transform& transform) {
  const engine::Canvas* canvas = engine::Canvas::RootOfOrNull(transform);
  engine::Camera* camera = engine::Camera::Main();
  if (!canvas || !camera) return transform.Position();
  // The middle of the element, wherever its pivot lies.
  engine::Vector2 screen = canvas->WorldToScreen(transform.Position());
  if (const auto* rect = transform.gameObject().GetComponent<engine::RectTransform>()) {
    const engine::Rect area = rect->ScreenRect();
    screen = {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
  }
  engine::Vector3 point = camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
  point.z = 0.f;
  return point;
}

void Moving::StartAnim(engine::Vector3 start, engine::GameObject* end, std::function<void()> endAction, float time) {
  start_ = {start.x, start.y, 0.f};
  endObject_ = end;
  end_ = end ? end->transform().Position() : start_;
  endAction_ = std::move(endAction);
  MoveTime = time;
  transform().SetPosition(start_);
  // No missile leaves after the bonus was skipped, so every launch has its sound.
  PlaySound("RemainMoveFireworkShoot");
  StartCoroutine(Flight());
}

engine::Routine Moving::Flight() {
  const engine::Vector3 from = start_;
  const engine::Vector3 to = end_;
  for (float elapsed = 0.f; elapsed < MoveTime;) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
    const float u = Ease(elapsed >= MoveTime ? 1.f : elapsed / MoveTime);
    transform().SetPosition({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u, 0.f});
  }
  if (engine::GameObject* target = endObject_.Get()) end_ = target->transform().Position();
  transform().SetPosition({end_.x, end_.y, 0.f});
  co_await engine::NextFrame{};
  // Taken out first: the action may hand this object back to the pool.
  std::function<void()> action = std::move(endAction_);
  endAction_ = nullptr;
  if (action) action();
}

}  // namespace game
