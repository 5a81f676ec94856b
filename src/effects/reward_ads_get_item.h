#pragma once
// The rewarded start item: after a watched ad, a picture of the special grows in at its start,
// flies on a curve onto a plain block, lands and turns that block into the special. Taps are off
// from the start of the flight to its end, and the turn loop then waits for a tap again. One
// object of the play scene, inactive between flights.

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/e_color.h"
#include "foundation/eid.h"

namespace game {

class RewardAdsGetItem : public engine::Component {
 public:
  engine::Vector2 endPosition{};
  float moveTime = 0.5f;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  float StartScale = 1.7f;
  engine::AnimationCurve scaleCurve;
  engine::AnimationCurve scaleCurve_End;
  float addSpeed_1 = 0.004f;
  float addSpeed_2 = 0.0015f;
  std::string endSound;
  engine::Handle<engine::GameObject> targetBlock;
  EID targetID = EID::NONE;
  EColor color = EColor::NONE;

  // Set by the scene: taps on the board on or off, and the landing: the target (nullptr when it
  // is gone meanwhile) becomes the special, and the turn loop goes back to waiting for a tap.
  std::function<void(bool on)> setTaps;
  std::function<void(engine::GameObject* target, EID id)> land;

  void SetProperty(engine::GameObject* target, EID id, EColor colour);
  // Shows `sprite` at `start` and flies it to `end` (world points); `time` is kept, the pace is
  // the path's.
  void StartAnim(engine::SpritePtr sprite, engine::Vector2 start, engine::Vector2 end, float time);
  // Flies again from where the object stands.
  void MoveStart();

  // The curved path from `start` to `end` with the size at each point: one point a frame.
  struct PathPoint {
    engine::Vector2 at;
    float size = 1.f;
  };
  std::vector<PathPoint> BuildPath(engine::Vector2 start, engine::Vector2 end) const;

  static engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a * (1.f - t) + b * t; }
  static float Lerp(float a, float b, float t) { return a * (1.f - t) + b * t; }

  // A flight cut short (the object hidden or destroyed) gives the taps back.
  void OnDisable() override;

 private:
  engine::Routine Fly();
  engine::Routine Grow(const engine::AnimationCurve& curve);
  void SetScale(float s);

  engine::RoutineHandle flight_;
  bool flying_ = false;
};

}  // namespace game
