/*
 * Shakes one object about a rest position with random offsets that shrink frame by frame.
 * SetObject records the rest position, so it has to be called while the object stands there.
 * Shaking replaces a running shake with a new one, and Shake returns the object to rest before
 * each offset, so offsets never add up.
 */
#include "effects/camera_shake.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void CameraShake::Shaking(float time, float strength) {
  StopCoroutine(running_);
  running_ = StartCoroutine(Shake(time, strength));
}

void CameraShake::SetTime(float value) {
  if (value > _time) _time = value;
}

// Only ever raises the strength. Shake reads it on each pass, so a raise also reaches a shake
// under way.
void CameraShake::SetStrong(float value) {
  if (value > _strong) _strong = value;
}

void CameraShake::SetObject(engine::GameObject* obj) {
  ShakingObj = obj;
  if (obj) _defalutPosition = obj->transform().Position().xy();
}

void CameraShake::PutAtRest() {
  if (engine::GameObject* obj = ShakingObj.Get()) {
    obj->transform().SetPosition({_defalutPosition.x, _defalutPosition.y, 0.f});
  }
}

void CameraShake::OnDisable() {
  if (shaking_) PutAtRest();
  shaking_ = false;
}

float CameraShake::Draw(float range) {
  // splitmix64: a few instructions, and evenly spread.
  std::uint64_t z = (draws_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the quotient never rounds up to 1.
  const float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);  // [0, 1)
  return (unit * 2.f - 1.f) * range;
}

engine::Routine CameraShake::Shake(float time, float strength) {
  co_await engine::WaitForEndOfFrame{};
  if (!ShakingObj) co_await engine::NextFrame{};
  // Still nothing to shake: the request is dropped rather than moving nothing for its length.
  if (!ShakingObj) co_return;
  float elapsed = 0.f;
  _strong = strength;
  shaking_ = true;
  while (elapsed + static_cast<float>(engine::kTimeSlack) < time) {
    elapsed += engine::Time::DeltaTime();
    engine::GameObject* obj = ShakingObj.Get();
    if (!obj) break;
    PutAtRest();
    _rangeX = Draw(_strong);
    _rangeY = Draw(_strong);
    // Along the object's own axes.
    const float turn = obj->transform().EulerAngles().z * engine::mathf::kDeg2Rad;
    const float c = std::cos(turn), s = std::sin(turn);
    obj->transform().SetPosition(obj->transform().Position() +
                                 engine::Vector3{_rangeX * c - _rangeY * s, _rangeX * s + _rangeY * c, 0.f});
    co_await engine::WaitForEndOfFrame{};
    // Fades per frame, not per second: from 0.2 the next two frames draw within 0.18 and 0.162.
    _strong *= 0.9f;
  }
  PutAtRest();
  shaking_ = false;
}

}  // namespace game
