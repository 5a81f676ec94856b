#include "blocks/obstacles/actiniaria.h"

#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/particle_manager.h"
#include "foundation/sound_manager.h"

namespace game {

void Actiniaria::BuildTemplate(engine::GameObject& obj) {
  BuildObstacleTemplate<Actiniaria>(obj);
}

// Missions count what the player sees: an anemone beside the window's edge, out of sight, counts
// nothing.
void Actiniaria::Collect() {
  const TileManager* board = TileManager::GetInstance();
  if (!board || !board->IsPreViewTile(Tile())) return;
  PlaySound("CameraFalsh");
  SetAnimTrigger("Damage");
  if (StageRules* stage = StageRules::GetInstance())
    stage->CollectMission(EID::ACTINIARIA, EColor::NONE, &transform(), 0);
  if (ParticleManager* particles = ParticleManager::GetInstance()) {
    particles->ShowParticle(EID::ACTINIARIA, EColor::NONE, 0, transform().Position());
  }
}

void Actiniaria::SidePop(EColor /*groupColour*/, EDirection /*fromPopped*/) {
  Collect();
}

void Actiniaria::BombPop() {
  if (IsBombed) return;
  IsBombed = true;
  Collect();
}

}  // namespace game
