#pragma once
// An older lightning spark: it runs from where it is put to an end point at a constant speed,
// shows its hit particle there and goes once its trail (the particle system on its object) has
// faded. Kept for templates that use it; the rainbow draws LightningLine.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace game {

class LightningAnimScript : public engine::Component {
 public:
  float Speed = 10.f;  // units per second
  engine::Handle<engine::GameObject> Particle;
  engine::Handle<engine::GameObject> _tile;
  float ParticleEndTime = 0.f;
  engine::Vector3 mEndPosition{};

  void SetStartPosition(engine::Vector3 position);
  void SetEndPosition(engine::Vector3 position);
  void SetEndPosition_Tutorial(engine::Vector3 position);
  void Setting(engine::GameObject* tile) { _tile = tile; }
  void BoardShaking() {}

 private:
  engine::Routine RendererMove(bool tutorial);
};

}  // namespace game
