#pragma once
// The play scene's one-shot effects, as far as the board and the turn loop need them: break
// effects, the time bombs' explosions, and the pieces of the tap hint's outline around a
// tappable group and their removal.

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"
#include "foundation/eid.h"
#include "foundation/singleton.h"

namespace game {

class ParticleManager : public Singleton<ParticleManager> {
 public:
  // Set in the scene: the template of one outline piece.
  std::string hintParticle = "Particle_Hint";
  // Set in the scene: the break effect of each kind other than the plain block, by template name.
  std::map<EID, std::string> effectTemplates;
  // Set in the scene: the explosions of the ice and the lava time bomb.
  std::string timeIceParticle = "Particle_TimeBombIce";
  std::string timeLavaParticle = "Particle_TimeBombLava";

  // The break effect of that kind, colour and hit points at a world position: a plain block's
  // is the pooled "Particle_Vossel<colour>", other kinds use `effectTemplates`; a kind without
  // an effect, or a template the pool lacks, shows nothing.
  void ShowParticle(EID id, EColor color, int hp, engine::Vector3 position);
  // A new copy of a time bomb's explosion at a world position; nothing where the scene has no
  // such template.
  void CreateActiveTimeIcePartice(engine::Vector3 position);
  void CreateActiveTimeLavaPartice(engine::Vector3 position);

  // A new outline piece 0.4 beside the block at `at` toward the side, turned to face it;
  // nullptr when the scene has no such template.
  engine::GameObject* CreateParticles(engine::Vector3 at, EDirection side);
  void DestroyParticle(engine::GameObject* obj);

 private:
  void PlaceCopy(const std::string& templateName, engine::Vector3 position);
};

}  // namespace game
