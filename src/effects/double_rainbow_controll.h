#pragma once
// The two halves of a double rainbow flying together to their midpoint, then the trigger
// "Start" on the object's animation. Kept for templates that use it; the game's double rainbow
// plays as one animation ("Rainbow_Rainbow").

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace game {

class DoubleRainbowControll : public engine::Component {
 public:
  engine::Handle<engine::GameObject> rainbowPart_0;
  engine::Handle<engine::GameObject> rainbowPart_1;
  float moveTime = 0.15f;
  engine::Vector2 midPosition{};

  // rainbowPart_0 shown on `first`, rainbowPart_1 hidden on `second`; both glide to the
  // midpoint in `time`.
  void StartAnimation(engine::GameObject& first, engine::GameObject& second, float time);

 private:
  engine::Routine Glide();
};

}  // namespace game
