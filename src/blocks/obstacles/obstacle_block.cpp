/*
 * Carries out pops, hits and removal for obstacles according to the rules in property. Each kind
 * of pop applies its own guards and takes the hit, then refreshes the sprite while hit points
 * remain or goes on towards removal. LeaveCell is the common way off the board and runs Remove,
 * where a gift box rolls its content. Side pops and explosions on a big block are handed to the
 * board instead.
 */
#include "blocks/obstacles/obstacle_block.h"

#include "blocks/block_manager.h"
#include "blocks/obstacles/bomb_timer.h"
#include "blocks/obstacles/hit_sound.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "board/tile_manager.h"
#include "effects/particle_manager.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "foundation/block_info.h"
#include "foundation/dynamic_object_pool.h"
#include "foundation/sound_manager.h"

namespace game {

namespace {

// Kinds for which Pop also registers a floor pop on the cell they are about to leave.
bool IsTimeBomb(EID id) {
  return id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA;
}

// The specials whose explosion an obstacle that became one sets off when it breaks.
bool IsRayKind(EID id) {
  return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X;
}

void AddScore(int score) {
  if (StageRules* stage = StageRules::GetInstance()) stage->AddScore(score);
}

}  // namespace

// The bounds are inclusive, so a roll of 40 still gives VERTICAL. Over rolls 0 to 99 the chances
// are 41, 40, 15 and 4 in 100.
EID GiftContentKind(int roll) {
  if (roll <= 40) return EID::VERTICAL;
  if (roll <= 80) return EID::HORIZONTAL;
  if (roll <= 95) return EID::RHOMBUS;
  return EID::COLOR_BOMB;
}

void ObstacleBlock::BuildTemplate(engine::GameObject& obj) {
  BuildObstacleTemplate<ObstacleBlock>(obj);
}

// A null cell reaches the base only, since there is no cell to join. Taking the block out of its
// old cell is the work of LeaveCell.
void ObstacleBlock::SetTile(GameTile* cell) {
  GameBlock::SetTile(cell);
  if (cell) cell->AddBlock(this);
}

// Clear has to come last: Remove still reads Tile() to tell the registry where a gift box opened.
// Callers that need the cell must fetch it beforehand.
void ObstacleBlock::LeaveCell() {
  if (GameTile* cell = Tile()) cell->RemoveBlock(this);
  Remove();
  Clear();
}

// Protection holds off this pop for everything but floor blocks. Gold is exempt from protection in
// Attacked and BombPop but not here, so protected gold ignores a colour pop.
void ObstacleBlock::Pop(bool showParticle) {
  if (IsProtected() && property.depth != EDepth::FLOOR) return;
  const BlockManager* registry = BlockManager::GetInstance();
  if ((registry && registry->IsBigBlock(id)) || !property.popProperty.ColorPop) return;
  GameTile* cell = Tile();
  // A jail on top takes the pop in place of the block below it. The id test matters, because a
  // jail that is itself the top block would otherwise call its own Pop without end.
  if (cell && id != EID::JAIL) {
    if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->ID() == EID::JAIL) {
      top->Pop(true);
      return;
    }
  }
  if (IsMasterBlock) return;
  BasePop();
  Attacked(1, true);
  (void)showParticle;
  if (hp > 0) {
    ApplySprite(0);
    return;
  }
  // Registered before the Break test and before LeaveCell, so a special's explosion is reported
  // even when its rules keep it on the cell.
  if (cell && IsRayKind(id)) cell->RegisterBombPop(this);
  if (!cell || !property.popProperty.Break) return;
  if (IsTimeBomb(id)) cell->RegisterFloorPop();
  LeaveCell();
}

// The effect and the "HP" parameter are set before the damage is taken, hence hp - 1: at 3 hit
// points both get 2. That fits the damage of 1 passed by the pops here; a larger damage would
// leave them out of step with hp. The sound is chosen afterwards, from the new hp.
void ObstacleBlock::Attacked(int damage, bool showParticle) {
  if (IsProtected() && property.depth != EDepth::FLOOR && id != EID::GOLD) return;
  if (showParticle) {
    const engine::Vector3 at = transform().Position();
    ParticleManager* particles = ParticleManager::GetInstance();
    if (particles) particles->ShowParticle(id, color, hp - 1, at);
    if (id == EID::RELIC_IN_INVISIBLE_BOX && hp == 1) {
      if (particles) particles->ShowParticle(id, EColor::RED, 0, at);
      PlaySound("DuckPond");
    } else {
      SetAnimInteger("HP", hp - 1);
    }
  }
  BaseAttacked(damage);
  PlaySound(ObstacleHitSound(id, hp));
}

void ObstacleBlock::SidePop(EColor groupColour, EDirection fromPopped) {
  // Set ahead of the guards, so an obstacle reacts to a pop beside it even when it takes no hit.
  if (id != EID::RHOMBUS && id != EID::COLOR_BOMB && id != EID::RELIC_IN_INVISIBLE_BOX) SetAnimTrigger("Around");
  if (IsProtected()) return;
  TileManager* board = TileManager::GetInstance();
  if (!board || !board->IsPreViewTile(Tile())) return;
  const BlockManager* registry = BlockManager::GetInstance();
  if (registry && registry->IsBigBlock(id)) {
    board->BigSidePop(this, groupColour, fromPopped);
    return;
  }
  const BlockPopProperty& pops = property.popProperty;
  // SidePop accepts a group of any colour, SideColorPop only the block's own. With SideColorPop
  // alone, a red obstacle is hit by a red group and ignores a blue one.
  if (!pops.SidePop && !(pops.SideColorPop && groupColour == color)) return;
  Attacked(1, true);
  if (hp > 0) {
    ApplySprite(0);
    return;
  }
  AddScore(25);
  if (Tile() && pops.Break) LeaveCell();
}

// Repeats the guards of BombPop without changing anything and adds IsBombed, so a subclass can ask
// before it calls the base. A guard changed in one of the two must be changed in the other.
bool ObstacleBlock::TakesBombHit() const {
  if (IsProtected() && property.depth != EDepth::FLOOR && id != EID::GOLD) return false;
  if (RainbowLightningCount != 0 || IsMasterBlock || IsBombed || !property.popProperty.BombPop) return false;
  const BlockManager* registry = BlockManager::GetInstance();
  return !(registry && registry->IsBigBlock(id));
}

void ObstacleBlock::BombPop() {
  if (IsProtected() && property.depth != EDepth::FLOOR && id != EID::GOLD) return;
  if (RainbowLightningCount != 0) return;
  BlockManager* registry = BlockManager::GetInstance();
  if (registry && registry->IsBigBlock(id)) {
    if (TileManager* board = TileManager::GetInstance()) board->BigBombPop(this);
    return;
  }
  if (IsMasterBlock || !property.popProperty.BombPop) return;
  BaseBombPop();
  GameTile* cell = Tile();
  if (cell && IsRayKind(id)) cell->RegisterBombPop(this);
  // A colour bomb is handed to the registry and returns here, without scoring or leaving its cell
  // in this call.
  if (id == EID::COLOR_BOMB) {
    if (registry) registry->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
    return;
  }
  if (id != EID::RELIC_IN_INVISIBLE_BOX) SetAnimTrigger("Around");
  if (hp > 0) {
    ApplySprite(0);
    return;
  }
  AddScore(25);
  if (!cell) return;
  if (StageRules* stage = StageRules::GetInstance()) {
    stage->ShowScoreText(25, cell->Matrix().x, cell->Matrix().y, color);
  }
  // An explosion that takes the last hit point removes the obstacle whatever its rules say.
  LeaveCell();
}

// Protection is tested only inside Attacked: a protected block loses nothing and just has its
// sprite refreshed. Unlike in BombPop, the last hit point removes the block only if Break is set.
void ObstacleBlock::BombSidePop() {
  if (!property.popProperty.SideBombPop) return;
  Attacked(1, true);
  if (hp > 0) {
    ApplySprite(0);
    return;
  }
  AddScore(25);
  GameTile* cell = Tile();
  if (!cell) return;
  if (StageRules* stage = StageRules::GetInstance()) {
    stage->ShowScoreText(25, cell->Matrix().x, cell->Matrix().y, color);
  }
  if (property.popProperty.Break) LeaveCell();
}

bool ObstacleBlock::DropCheck(GameTile* target) {
  SetIsDropped(false);
  return GameBlock::DropCheck(target);
}

void ObstacleBlock::Remove() {
  GameBlock::Remove();
  if (auto* timer = gameObject().GetComponentInChildren<BombTimer>(true)) {
    timer->Clear();
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // The timer is destroyed only if there is no pool or the pool does not take it back.
    if (!pool || !pool->PoolObject(&timer->gameObject(), false)) world().Destroy(&timer->gameObject());
  }
  if (id == EID::GIFTBOX) {
    // The colour is drawn before the kind, whatever kind comes out.
    const StageRules* stage = StageRules::GetInstance();
    const int colour = engine::Random::Range(0, stage ? stage->GetBlockColorCount() : 0);
    const EID kind = GiftContentKind(engine::Random::Range(0, 100));
    if (BlockManager* registry = BlockManager::GetInstance()) {
      registry->AddOpenBox(Tile(), BlockInfo(static_cast<int>(kind), colour, 1, 0));
    }
  }
  if (id == EID::CLAM) PlaySound("clamBroken");
}

void ObstacleBlock::SetHighlight(bool on) {
  GameBlock::SetHighlight(on);
  if (id != EID::TIMEBOMB_ICE) return;
  if (auto* timer = gameObject().GetComponentInChildren<BombTimer>(true)) timer->SetHighlight(on);
}

void ObstacleBlock::SortByRow(engine::SpriteRenderer* renderer, int offset, bool on) const {
  const GameTile* cell = Tile();
  if (!renderer || !cell) return;
  // A higher row number sorts further back, in steps of 30. In row 2, offset 811 gives the depth
  // plus 751, and lighting it raises that to the depth plus 1751.
  renderer->sortingOrder = static_cast<int>(property.depth) - 30 * cell->Matrix().y + offset + (on ? 1000 : 0);
  renderer->maskInteraction =
      on ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
}

void ObstacleBlock::ApplyExtraOrders(const std::vector<engine::SpriteRenderer*>& renderers, bool on) const {
  // The position in the list decides the stacking: a later renderer covers an earlier one, so
  // reordering the list changes the picture.
  for (std::size_t i = 0; i < renderers.size(); ++i) SortByRow(renderers[i], 811 + static_cast<int>(i), on);
}

}  // namespace game
