#include "effects/score_movement.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "foundation/dynamic_object_pool.h"

namespace game {
namespace {

constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f};
}

}  // namespace

engine::Color ScoreMovement::ScoreColor(EColor color) {
  switch (color) {
    case EColor::RED:
      return Rgb(241, 162, 159);
    case EColor::YELLOW:
      return Rgb(255, 254, 140);
    case EColor::GREEN:
      return Rgb(234, 254, 143);
    case EColor::BLUE:
      return Rgb(96, 204, 231);
    case EColor::PURPLE:
      return Rgb(189, 70, 246);
    case EColor::ORANGE:
      return Rgb(232, 109, 46);
    default:
      return Rgb(254, 238, 192);
  }
}

void ScoreMovement::Awake() {
  if (!_score) _score = gameObject().GetComponent<engine::TextMesh>();
}

void ScoreMovement::Setting(engine::Vector3 cellPosition, EDirection /*direction*/, int score, EColor color) {
  if (!_score) _score = gameObject().GetComponent<engine::TextMesh>();
  transform().SetPosition(cellPosition + engine::Vector3{0.f, heightValue * kCanvasUnit, 0.f});
  _isMoving = true;
  _preTime = 0.f;
  if (engine::TextMesh* text = _score.Get()) {
    text->text = std::to_string(score);
    text->color = ScoreColor(color);
  }
  WakeFixedUpdate();
}

void ScoreMovement::FixedUpdate() {
  if (!_isMoving) {
    SleepFixedUpdate();
    return;
  }
  const float step = engine::Time::FixedDeltaTime();
  _preTime += step;
  // The rise and the fade are only seen; the time decides when the score goes back to the pool.
  if (world().Draws()) {
    transform().SetLocalPosition(transform().LocalPosition() + engine::Vector3{0.f, _preSpeed * step, 0.f});
    if (engine::TextMesh* text = _score.Get()) text->color.a += (0.f - text->color.a) * std::min(1.f, 3.f * step);
  }
  if (_preTime + static_cast<float>(engine::kTimeSlack) < movingTime) return;
  _isMoving = false;
  // Kept for the next score: Setting() gives a kept copy its place, text and colour again, and a
  // play shows a hundred and more of them.
  DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
  if (!pool || !pool->PoolObject(&gameObject(), true)) world().Destroy(&gameObject());
}

}  // namespace game
