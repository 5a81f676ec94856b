/*
 * Moves a picture from a start to an end point along separate x and y curves and reports its
 * landing once. StartAnim only stores the flight's data, places the picture and sets an animator
 * trigger; the ItemRooting coroutine starts when the MovingStart event arrives. After the flight
 * ItemRooting sets the End trigger, and the landing itself is left to MovingEnd, reached through
 * an animation event or through OnDisable.
 */
#include "effects/mission_item_rooting.h"

#include <algorithm>
#include <utility>

#include "effects/animation_listener.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

// With a moveTime of 0.8, kind 0 flies for 1 s and kind 2 for 0.8 s.
float MissionItemRooting::FlightTime(int kind, float moveTime) {
  return kind == 0 ? std::max(moveTime, 1.f) : moveTime;
}

const char* MissionItemRooting::Trigger(int kind) {
  switch (kind) {
    case 0:
      return "Normal";
    case 2:
      return "Picture";
    default:
      return "Oscillate";
  }
}

void MissionItemRooting::StartAnim(engine::SpritePtr sprite, engine::Vector2 start, engine::Vector2 end, int index,
                                   int kind, bool sound, float moveTime, CounterHold hold,
                                   std::function<void(int)> landed) {
  if (engine::SpriteRenderer* image = _mImage.Get()) {
    image->sprite = std::move(sprite);
    image->size = {};  // the sprite's own size
  }
  _StartPosition = start;
  _EndPosition = end;
  _moveTime = FlightTime(kind, moveTime);
  _playSound = sound;
  _index = index;
  hold_ = std::move(hold);
  landed_ = std::move(landed);
  PlaceAt(start);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(Trigger(kind));
}

void MissionItemRooting::MovingStart() {
  StartCoroutine(ItemRooting());
}

void MissionItemRooting::MovingEnd() {
  hold_.Release();
  // The callback is taken out before it runs, so a second MovingEnd, such as the one from
  // OnDisable after the animation event, finds it empty and reports nothing.
  if (auto landed = std::exchange(landed_, nullptr)) landed(_index);
}

void MissionItemRooting::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "MovingStart") {
    MovingStart();
  } else if (event.functionName == "MovingEnd") {
    MovingEnd();
  }
}

void MissionItemRooting::PlaceAt(engine::Vector2 scenePoint) {
  transform().SetPosition({scenePoint.x, scenePoint.y, 0.f});
}

void MissionItemRooting::SetScale(float s) {
  transform().SetLocalScale({s, s, 1.f});
  if (_mImage && &_mImage->gameObject() != &gameObject()) _mImage->transform().SetLocalScale({s, s, 1.f});
}

engine::Routine MissionItemRooting::ItemRooting() {
  const float x0 = _StartPosition.x;
  const float y0 = _StartPosition.y;
  const float t = _moveTime;
  const bool fromRight = _StartPosition.x > _EndPosition.x;
  // Out sideways toward the goal, past it and back; down a little first, then up to it.
  _ItemRootingPosition_X.SetKeys(
      {{0.f, x0, 0.f, fromRight ? -6.f : 6.f}, {t, _EndPosition.x, fromRight ? 2.f : -2.f, 0.f}});
  // A start y of 2, an end y of 4 and t = 1 give a middle key of 1.7 at 0.25 s: a dip of 15% of
  // the height, away from the goal.
  _ItemRootingPosition_Y.SetKeys(
      {{0.f, y0}, {t * 0.25f, y0 + (_StartPosition.y - _EndPosition.y) * 0.15f}, {t, _EndPosition.y}});
  // Where the flight is only matters to the eye: a world that never draws keeps its time alone.
  const bool drawn = world().Draws();
  float elapsed = 0.f;
  // The slack keeps a rounding remainder in the summed frame times from costing one more frame; a
  // time of zero skips the loop and goes straight to the end point.
  while (elapsed + static_cast<float>(engine::kTimeSlack) < t) {
    elapsed += engine::Time::DeltaTime();
    if (drawn) {
      PlaceAt({_ItemRootingPosition_X.Evaluate(elapsed), _ItemRootingPosition_Y.Evaluate(elapsed)});
      if (_ItemRootingScale.Length() > 0) SetScale(_ItemRootingScale.Evaluate(elapsed));
    }
    co_await engine::NextFrame{};
  }
  // The last frame may overshoot t, and an undrawn world never moved the picture, so the exact end
  // is set here for both.
  PlaceAt(_EndPosition);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("End");
  if (_playSound) {
    if (AnimationListener* listener = _listener.Get()) listener->Play(63);
  }
}

}  // namespace game
