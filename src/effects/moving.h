#pragma once
// The bonus missile of a cleared stage: it flies from where it starts to a block over its move
// time, easing out of the start and into the end, lands on the block where it is by then, and
// runs the arrival action its launcher gave it once, a frame after landing.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

namespace game {

class Moving : public engine::Component {
 public:
  float MoveTime = 0.4f;

  // Starts the flight from the scene point `start` to `end`; `endAction` runs once on arrival
  // and never when the missile is destroyed on the way. A target gone meanwhile ends the
  // flight where it was last seen.
  void StartAnim(engine::Vector3 start, engine::GameObject* end, std::function<void()> endAction, float time);

  // The scene point under `transform`: an interface element (a canvas child, placed in pixels)
  // is seen through the main camera; any other object stands where it is.
  static engine::Vector3 ScenePointOf(const engine::Transform& transform);

 private:
  engine::Routine Flight();

  engine::Vector3 start_{};
  engine::Vector3 end_{};
  engine::Handle<engine::GameObject> endObject_;
  std::function<void()> endAction_;
};

}  // namespace game
