#pragma once
// The play scene's one-shot particle effects: the break effect of a block or obstacle for its
// kind, colour and hit points, the pieces of the tap hint's outline around a tappable group, the
// star burst on the score bar and the explosions of the time bombs. Its table is scene data
// (assets/settings/particles.json).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"
#include "foundation/eid.h"
#include "foundation/singleton.h"

namespace game {

// One colour of a kind's break effects: template k for k hit points left after the hit.
struct ParticleColorMatrix {
  EColor color = EColor::NONE;
  std::vector<std::string> particleObj;
};

struct ParticlePrefab {
  std::string name;  // a label for the designer
  EID id = EID::NONE;
  std::vector<ParticleColorMatrix> particleColors;
};

class ParticleManager : public Singleton<ParticleManager> {
 public:
  // Set in the scene: the parent of the table's effects (the scene root without one).
  engine::Handle<engine::GameObject> particleTransform;
  std::vector<ParticlePrefab> particles;
  std::string hintParticle = "Particle_Hint";
  std::string scoreStarParticle = "Particle_ScoreStar";
  std::string activeTimeBombIce = "Particle_TimeBombIce";
  std::string activeTimeBombLava = "Particle_TimeBombLava";

  // Fills the table and the single templates from a settings resource. A row that cannot be
  // used is logged and left out; a missing or unusable file leaves the table empty (nothing but
  // the plain blocks' effects shows) and returns false.
  bool LoadTable(std::string_view settingsPath);

  // The break effect at a world position. A plain block's is the pooled
  // "Particle_Vossel<colour>", a kept copy when there is one; any other kind's is a fresh copy of
  // template hp of the first row and colour entry of that kind and colour that has one. A
  // negative hp (a hit larger than what was left) shows the effect of hp 0. Nothing shows where
  // no row qualifies or the template is missing.
  void ShowParticle(EID id, EColor color, int hp, engine::Vector3 position);
  // The template ShowParticle makes for a kind other than NORMAL; empty when none qualifies.
  std::string_view ParticleTemplateFor(EID id, EColor color, int hp) const;

  // A new outline piece 0.4 beside the block at `at` toward the side, turned to face it;
  // nullptr when the scene has no such template.
  engine::GameObject* CreateParticles(engine::Vector3 at, EDirection side);
  void DestroyParticle(engine::GameObject* obj);

  // Fresh copies of the single effects at a world position.
  void CreateStarPartice(engine::Vector3 position);
  void CreateActiveTimeIcePartice(engine::Vector3 position);
  void CreateActiveTimeLavaPartice(engine::Vector3 position);

 private:
  engine::GameObject* PlaceCopy(std::string_view templateName, engine::Vector3 position);
};

}  // namespace game
