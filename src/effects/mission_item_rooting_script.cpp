/*
 * Moves an object along curves in coroutines, stepping the curve parameter by kStep and waiting a
 * share of MoveTime after each step. StartNormalDroping and OscillateItemDroping only set animator
 * triggers; the two Bezier methods start Drop, which overwrites all four Point fields before it
 * moves. GoldRooting runs Gold, a short random drift followed by a swing to the target.
 */
#include "effects/mission_item_rooting_script.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/platform/random.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// Both the parameter step and the factor of each wait. A loop from 0 makes 63 passes, the last at
// about 0.992, so its waits add up to about 1.008 times the intended time and the end point has to
// be set afterwards.
constexpr float kStep = 0.016f;

engine::Vector2 Cubic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d, float t) {
  const float u = 1.f - t;
  return a * (u * u * u) + b * (3.f * u * u * t) + c * (3.f * u * t * t) + d * (t * t * t);
}

engine::Vector2 Quadratic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t) {
  const float u = 1.f - t;
  return a * (u * u) + b * (2.f * u * t) + c * (t * t);
}

}  // namespace

void MissionItemRootingScript::Setting(engine::Vector2 start, float moveTime) {
  engine::RectTransform::Require(gameObject()).SetAnchoredPosition(start);
  MoveTime = moveTime;
}

void MissionItemRootingScript::SetTrigger(const char* name) {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

void MissionItemRootingScript::StartNormalDroping() {
  SetTrigger("Normal");
}

void MissionItemRootingScript::OscillateItemDroping() {
  SetTrigger("Oscillate");
}

// The end object's current position wins; Point_End serves when there is none, and after a Drop it
// holds the end that drop used.
engine::Vector2 MissionItemRootingScript::EndPoint() const {
  return EndPosition ? EndPosition->transform().Position().xy() : Point_End;
}

engine::Vector2 MissionItemRootingScript::DropPoint(float t) const {
  return Cubic(Point_Start, Point_First, Point_Second, Point_End, t);
}

void MissionItemRootingScript::NormalItemDropingBezier() {
  StartCoroutine(Drop(1.f, true));
}

void MissionItemRootingScript::OscillateItemDropingBezier() {
  StartCoroutine(Drop(1.f / 3.f, false));
}

// holdFraction is the share of MoveTime the drop takes: with MoveTime 1 the waits sum to about 1 s
// at 1 and 0.34 s at a third.
engine::Routine MissionItemRootingScript::Drop(float holdFraction, bool endLater) {
  Point_Start = transform().Position().xy();
  Point_End = EndPoint();
  const bool leftOfEnd = Point_Start.x < Point_End.x;
  // These are fixed scene positions, not offsets from the start, mirrored by the side the drop
  // begins on. From (-2, 2) to (2, 2) the curve passes (0, -1.75) at t = 0.5.
  Point_First = leftOfEnd ? engine::Vector2{-1.f, -3.f} : engine::Vector2{1.f, -3.f};
  Point_Second = leftOfEnd ? engine::Vector2{1.f, -3.f} : engine::Vector2{-1.f, -3.f};
  for (float t = 0.f; t <= 1.f; t += kStep) {
    const engine::Vector2 p = DropPoint(t);
    transform().SetPosition({p.x, p.y, 0.f});
    co_await engine::WaitForSeconds{MoveTime * kStep * holdFraction};
  }
  transform().SetPosition({Point_End.x, Point_End.y, 0.f});
  // The normal drop rests on its end for a frame before the End trigger; the oscillating one sets
  // the trigger at once.
  if (endLater) co_await engine::NextFrame{};
  SetTrigger("End");
}

void MissionItemRootingScript::GoldRooting(engine::Vector2 start, engine::Vector2 target) {
  StartCoroutine(Gold(start, target));
}

engine::Routine MissionItemRootingScript::Gold(engine::Vector2 start, engine::Vector2 target) {
  const engine::Vector2 from = transform().Position().xy();
  // The drift ends at most 1 unit away on each axis and takes about a fifth of MoveTime; the swing
  // after it takes about half.
  const engine::Vector2 drift =
      from - engine::Vector2{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
  for (float t = 0.f; t <= 1.f; t += kStep) {
    const engine::Vector2 p = from + (drift - from) * t;
    transform().SetPosition({p.x, p.y, 0.f});
    co_await engine::WaitForSeconds{MoveTime * kStep * 0.2f};
  }
  const engine::Vector2 at = transform().Position().xy();
  engine::Vector2 control = (at - EndPoint()) * 0.5f;
  // The control point is mirrored in y unless the drift ended above start. With the object at (2,
  // 1), an end point of (0, 3) and start.y = 1, (1, -1) becomes (1, 1).
  if (!(at.y > start.y)) control.y = -control.y;
  for (float t = 0.f; t <= 1.f; t += kStep) {
    const engine::Vector2 p = Quadratic(at, control, target, t);
    transform().SetPosition({p.x, p.y, 0.f});
    co_await engine::WaitForSeconds{MoveTime * kStep * 0.5f};
  }
  // Read again after the swing, so an end object that moved meanwhile still decides the resting
  // place.
  const engine::Vector2 end = EndPoint();
  transform().SetPosition({end.x, end.y, 0.f});
}

}  // namespace game
