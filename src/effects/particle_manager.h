#pragma once
// The play scene's one-shot effects, as far as the turn loop needs them: the pieces of the tap
// hint's outline around a tappable group, and their removal.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/e_direction.h"
#include "foundation/singleton.h"

namespace game {

class ParticleManager : public Singleton<ParticleManager> {
 public:
  // Set in the scene: the template of one outline piece.
  std::string hintParticle = "Particle_Hint";

  // A new outline piece 0.4 beside the block at `at` toward the side, turned to face it;
  // nullptr when the scene has no such template.
  engine::GameObject* CreateParticles(engine::Vector3 at, EDirection side);
  void DestroyParticle(engine::GameObject* obj);
};

}  // namespace game
