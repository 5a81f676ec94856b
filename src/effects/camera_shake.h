#pragma once
// Shakes one scene object for the effects: every frame of a shake puts the object back at its
// rest position and moves it by an offset drawn within the strength, and the strength falls by
// a tenth a frame. A new shake replaces the running one. The offsets come from a generator of
// its own, so the game's seeded draws (boards, shuffles, rewards) never depend on the shakes.

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace game {

class CameraShake : public Singleton<CameraShake> {
 public:
  // The object that is shaken and its rest position in the world; set through SetObject.
  engine::Handle<engine::GameObject> ShakingObj;
  engine::Vector2 _defalutPosition{};
  float _time = 0.f;
  float _strong = 0.f;
  float _rangeX = 0.f;
  float _rangeY = 0.f;

  // Stops the running shake where it stands and shakes for `time` seconds from `strength`.
  void Shaking(float time, float strength);
  // Raise the value only when the new one is larger; the shake itself does not read them.
  void SetTime(float value);
  void SetStrong(float value);
  // The object to shake; its current world x and y become the rest position.
  void SetObject(engine::GameObject* obj);

  // A shake that is stopped (the manager hidden, a new shake) leaves its object at rest.
  void OnDisable() override;

 private:
  engine::Routine Shake(float time, float strength);
  void PutAtRest();

  // Uniform in [-range, range].
  float Draw(float range);

  engine::RoutineHandle running_;
  bool shaking_ = false;
  std::uint64_t draws_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace game
