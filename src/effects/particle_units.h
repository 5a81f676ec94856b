#pragma once
// The small components of particle objects: the timer that removes a one-shot effect, and the
// glow behind linked specials.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"

namespace game {

// Removes a particle object a fixed time after it was made (or handed out again): back to the
// pool, which destroys it, or keeps it for reuse where the template asks for that; an object the
// pool does not know is destroyed.
class ParticleUnit : public engine::Component {
 public:
  float Timer = 0.5f;
  // The pool keeps the object for the next request instead of destroying it.
  bool reuse = false;

  void OnEnable() override;

 private:
  void Finish();
};

// The glow behind a special standing next to other specials ("Particle_ItemBack"): the hint that
// they go off together. It leaves with its block.
class ItemParticleUnit : public engine::Component {
 public:
  // Filled in the template: the glow's particle systems.
  std::vector<engine::Handle<engine::Renderer>> particles;

  // Sorting order + i for particle system i; the flag makes no difference.
  void SetHighlight(bool on, int order);
  void Clear();
};

}  // namespace game
