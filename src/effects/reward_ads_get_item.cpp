/*
 * Runs the flight of one reward picture as a single coroutine: a short wait, growing in, a pause,
 * a curved path at one point a frame, a closing scale animation and the landing. The target and id
 * stored by SetProperty are read only at the landing, so they must be in place by then. flying_
 * lets OnDisable tell a flight cut short from a finished one.
 */
#include "effects/reward_ads_get_item.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/sound_manager.h"

namespace game {
namespace {

// An empty curve lasts 0 s, so Grow returns without touching the scale.
float LastKeyTime(const engine::AnimationCurve& curve) {
  return curve.Length() > 0 ? curve.Keys().back().time : 0.f;
}

}  // namespace

void RewardAdsGetItem::SetProperty(engine::GameObject* target, EID id, EColor colour) {
  targetBlock = target;
  targetID = id;
  color = colour;
}

void RewardAdsGetItem::StartAnim(engine::SpritePtr sprite, engine::Vector2 start, engine::Vector2 end, float time) {
  PlaySound("CashBlockSelect");
  gameObject().SetActive(true);
  if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->sprite = std::move(sprite);
  endPosition = end;
  moveTime = time;
  transform().SetPosition({start.x, start.y, 0.f});
  MoveStart();
}

void RewardAdsGetItem::MoveStart() {
  // An earlier flight is stopped first, or two coroutines would move the same object.
  StopCoroutine(flight_);
  // Taps go off at once: the loop is waiting for a tap while the picture appears.
  flying_ = true;
  if (setTaps) setTaps(false);
  flight_ = StartCoroutine(Fly());
}

std::vector<RewardAdsGetItem::PathPoint> RewardAdsGetItem::BuildPath(engine::Vector2 start, engine::Vector2 end) const {
  const engine::Vector2 middle = (start + end) * 0.5f;
  // The vector from the end to the start turned a quarter clockwise pushes the path sideways.
  const engine::Vector2 control = middle + engine::Vector2{start.y - end.y, -(start.x - end.x)} * 0.856f;
  std::vector<PathPoint> path;
  float step = addSpeed_1;
  // The step itself grows, so the flight speeds up: t runs 0, 0.004, 0.0095, 0.0165 with the
  // default values. That gives 35 points, the last near 0.98, which is why Fly sets the end
  // position itself.
  for (float t = 0.f; t <= 1.f; t += step, step += addSpeed_2) {
    path.push_back({Lerp(Lerp(start, control, t), Lerp(control, end, t), t), Lerp(StartScale, 1.2f, t)});
    if (step <= 0.f) break;  // a template without growth would never reach the end
  }
  return path;
}

void RewardAdsGetItem::SetScale(float s) {
  transform().SetLocalScale({s, s, 1.f});
}

engine::Routine RewardAdsGetItem::Grow(const engine::AnimationCurve& curve) {
  const float length = LastKeyTime(curve);
  float elapsed = 0.f;
  while (elapsed + static_cast<float>(engine::kTimeSlack) < length) {
    elapsed += engine::Time::DeltaTime();
    SetScale(curve.Evaluate(elapsed));
    co_await engine::NextFrame{};
  }
}

engine::Routine RewardAdsGetItem::Fly() {
  co_await engine::WaitForSeconds{0.1f};
  co_await Grow(scaleCurve);
  co_await engine::WaitForSeconds{0.4f};
  for (const PathPoint& point : BuildPath(transform().Position().xy(), endPosition)) {
    transform().SetPosition({point.at.x, point.at.y, 0.f});
    SetScale(point.size);
    co_await engine::NextFrame{};
  }
  transform().SetPosition({endPosition.x, endPosition.y, 0.f});
  SetScale(1.2f);
  co_await Grow(scaleCurve_End);
  if (!endSound.empty()) PlaySound(endSound);
  // Cleared before the object is deactivated below, so OnDisable does not switch the taps on a
  // second time.
  flying_ = false;
  // The landing runs while taps are still off, so no tap comes between the arrival and the change
  // of the block.
  if (land) land(targetBlock.Get(), targetID);
  if (setTaps) setTaps(true);
  gameObject().SetActive(false);
}

void RewardAdsGetItem::OnDisable() {
  if (!flying_) return;
  flying_ = false;
  if (setTaps) setTaps(true);
}

}  // namespace game
