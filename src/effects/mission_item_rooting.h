#pragma once
// A collected mission item flying from the board to its goal icon on the HUD
// ("MissionItemRootingOb", a picture drawn above the interface). It holds one raise of
// CollectAnimCount from its start to its landing, where the HUD's count of its mission goes
// down; the stage's clear and fail checks wait for every item to land. An item taken away
// before its landing lands at once, so no count is left waiting.

#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/counter_hold.h"

namespace game {

class AnimationListener;

class MissionItemRooting : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> _mImage;
  engine::AnimationCurve _ItemRootingPosition_X;
  engine::AnimationCurve _ItemRootingPosition_Y;
  engine::AnimationCurve _ItemRootingScale;
  engine::Vector2 _StartPosition{};
  engine::Vector2 _EndPosition{};
  engine::Handle<AnimationListener> _listener;
  float _moveTime = 0.8f;
  bool _playSound = false;
  int _index = 0;

  // The flight's time for a kind: "Normal" (0) takes at least 1 s.
  static float FlightTime(int kind, float moveTime);
  static const char* Trigger(int kind);

  // Starts an item of mission slot `index` from `start` to `end` (scene points). `hold` is the
  // caller's raise of CollectAnimCount; `landed` is told the slot once, at the landing. The
  // flight itself begins when the item's appear animation calls MovingStart.
  void StartAnim(engine::SpritePtr sprite, engine::Vector2 start, engine::Vector2 end, int index, int kind, bool sound,
                 float moveTime, CounterHold hold, std::function<void(int index)> landed);
  void MovingStart();
  // The landing: the hold is lowered and the slot's count told; once.
  void MovingEnd();

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
  void OnDisable() override { MovingEnd(); }

 private:
  engine::Routine ItemRooting();
  void PlaceAt(engine::Vector2 scenePoint);
  void SetScale(float s);

  CounterHold hold_;
  std::function<void(int)> landed_;
};

}  // namespace game
