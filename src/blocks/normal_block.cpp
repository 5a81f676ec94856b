/*
 * Takes an ordinary block through placement, damage and removal, with Pop for a direct pop and
 * BombPop for an explosion. Both do nothing when OnDamagedCell says so, and both apply damage
 * first and go on to removal only when hp has run out. Neither removes a master block, which has
 * to stay in its cell to become the special.
 */
#include "blocks/normal_block.h"

#include "blocks/block_manager.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "effects/particle_manager.h"
#include "foundation/sound_manager.h"

namespace game {

void NormalBlock::SetTile(GameTile* cell) {
  GameBlock::SetTile(cell);
  if (cell) cell->AddBlock(this);
}

void NormalBlock::Pop(bool showParticle) {
  if (OnDamagedCell()) return;
  GameTile* cell = Tile();
  // A master block becomes the group's special instead of popping; a special master goes off.
  if (IsMasterBlock) {
    if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
    return;
  }
  if (cell) {
    GameBlock* top = cell->GetTopBlockOrNull();
    if (top && top->ID() == EID::JAIL) {
      // The jail takes the hit in the block's place, so the block loses no hp.
      top->Pop(true);
      return;
    }
  }
  BasePop();
  Attacked(1, showParticle);
  if (hp > 0) return;
  // Registered while the block is still in its cell, before RemoveBlock below.
  if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
  if (cell) {
    cell->RegisterFloorPop();
    cell->RemoveBlock(this);
    Remove();
    Clear();
  }
}

void NormalBlock::Attacked(int damage, bool showParticle) {
  if (OnDamagedCell()) return;
  BaseAttacked(damage);
  PlaySound("BlockDestroy");
  if (!showParticle) return;
  if (ParticleManager* particles = ParticleManager::GetInstance()) {
    particles->ShowParticle(id, color, hp, transform().Position());
  }
}

void NormalBlock::BombPop() {
  // A rainbow with lightning under way must not be removed here: Clear would stop its routine
  // before the targets pop.
  if (OnDamagedCell() || RainbowLightningCount != 0 || IsMasterBlock) return;
  BaseBombPop();
  if (hp > 0) return;
  GameTile* cell = Tile();
  if (StageRules* stage = StageRules::GetInstance()) {
    stage->AddScore(25);
    if (cell) stage->ShowScoreText(25, cell->Matrix().x, cell->Matrix().y, color);
  }
  // A rainbow hit by an explosion starts its lightning, which removes it in its own time.
  if (id == EID::COLOR_BOMB) {
    // Kind NORMAL makes the rainbow pop its targets without turning them into specials.
    if (BlockManager* registry = BlockManager::GetInstance()) {
      registry->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
    }
    return;
  }
  if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
  if (cell) {
    cell->RegisterFloorPop();
    cell->RegisterBombSidePop();
    cell->RemoveBlock(this);
    tile.Reset();
    BoardRevision::Changed();
    Remove();
    Clear();
  }
}

bool NormalBlock::DropCheck(GameTile* target) {
  SetIsDropped(false);
  return GameBlock::DropCheck(target);
}

}  // namespace game
