/*
 * Draws a block as a fixed base sprite under two colour sprites, the shown one and the incoming
 * one. ActiveAbility changes the logical colour at once and loads both sprites; the animation then
 * fades between them, and ChameleonAnimEnd makes the new sprite the shown one. The same object can
 * also carry another kind's id: ApplySprite then hides the colour sprite, and a special kind goes
 * off when popped instead of taking a hit.
 */
#include "blocks/obstacles/chameleon_block.h"

#include "blocks/block_manager.h"
#include "blocks/block_template.h"
#include "board/game_tile.h"
#include "board/stage_rules.h"
#include "effects/particle_manager.h"
#include "engine/platform/random.h"
#include "foundation/spotlight.h"

namespace game {

namespace {

bool IsSpecial(EID id) {
  // Relies on the order of EID: the kinds from HORIZONTAL to COLOR_BOMB, both ends included, must
  // stay together in the enum.
  return static_cast<int>(id) >= static_cast<int>(EID::HORIZONTAL) &&
         static_cast<int>(id) <= static_cast<int>(EID::COLOR_BOMB);
}

engine::SpritePtr ColourSprite(EColor colour) {
  const BlockManager* registry = BlockManager::GetInstance();
  return registry ? registry->GetBlockSprite(EID::CHAMELEON, colour, 1) : nullptr;
}

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
  if (renderer) renderer->color = {1.f, 1.f, 1.f, alpha};
}

}  // namespace

void ChameleonBlock::BuildTemplate(engine::GameObject& obj) {
  auto& block = BuildBlockTemplate<ChameleonBlock>(obj);
  block.baseRenderer = obj.GetComponent<engine::SpriteRenderer>();
  block.chameleonBaseSprite = engine::SpriteLibrary::Get("CHAMELEON_NONE_1");
  for (auto [name, slot] :
       {std::pair{"ChangeColor", &block.ChangeColorSprite}, {"NextColor", &block.nextColorSprite}}) {
    engine::GameObject& child = obj.world().CreateObject(name, &obj.transform());
    *slot = &AddBoardSprite(child, "");
  }
  block.chameleonAnimator = &obj.AddComponent<engine::Animator>("Chameleon");
  // The inherited animator and the chameleon's own pointer share one component, so triggers sent
  // through either reach the same animation.
  block.animator = block.chameleonAnimator;
}

void ChameleonBlock::Setting(EColor colour, EID kind, int hitPoints, int extra) {
  ObstacleBlock::Setting(colour, kind, hitPoints, extra);
  // A block set up again in the middle of a fade would otherwise keep its half-clear colours.
  SetAlpha(ChangeColorSprite, 1.f);
  SetAlpha(nextColorSprite, 0.f);
  if (Tile()) ApplyChameleonOrders();
}

void ChameleonBlock::ApplyChameleonOrders() {
  SortByRow(baseRenderer, 810, false);
  SortByRow(ChangeColorSprite, 811, false);
  SortByRow(nextColorSprite, 812, false);
}

void ChameleonBlock::ApplySprite(int /*level*/) {
  if (id == EID::CHAMELEON) {
    if (baseRenderer) baseRenderer->sprite = chameleonBaseSprite;
    if (ChangeColorSprite) {
      // Needed because the other branch switches this child off, and the block may be a chameleon
      // again later.
      ChangeColorSprite->gameObject().SetActive(true);
      ChangeColorSprite->sprite = ColourSprite(color);
    }
  } else {
    ObstacleBlock::ApplySprite(0);
    if (ChangeColorSprite) ChangeColorSprite->gameObject().SetActive(false);
  }
  const StageRules* stage = StageRules::GetInstance();
  // During a tutorial the sprites keep the orders they have; a missing stage counts as no
  // tutorial.
  if (Tile() && !(stage && stage->IsTutorialActive())) ApplyChameleonOrders();
}

void ChameleonBlock::GoOff() {
  GameTile* cell = Tile();
  if (!cell) return;
  // Both registrations come before LeaveCell, while the block still stands on the cell.
  cell->RegisterBombPop(this);
  cell->RegisterFloorPop();
  LeaveCell();
}

void ChameleonBlock::Pop(bool showParticle) {
  GameTile* cell = Tile();
  if (cell) {
    // A jail on top takes the pop in the block's place: the chameleon is not hit and no floor pop
    // is registered.
    if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->ID() == EID::JAIL) {
      top->Pop(true);
      return;
    }
  }
  if (IsSpecial(id)) {
    GoOff();
    return;
  }
  if (cell) cell->RegisterFloorPop();
  // The floor pop is already registered here, so a master block still passes the pop to its floor
  // while taking no hit itself.
  if (IsMasterBlock) return;
  ObstacleBlock::Pop(showParticle);
}

void ChameleonBlock::BombPop() {
  if (IsSpecial(id)) {
    GoOff();
    return;
  }
  if (GameTile* cell = Tile()) {
    // Unlike the jail in Pop, gold on top does not shield the block: the explosion hits both.
    if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->ID() == EID::GOLD) top->BombPop();
  }
  if (IsMasterBlock) return;
  ObstacleBlock::BombPop();
}

void ChameleonBlock::ActiveAbility() {
  if (id != EID::CHAMELEON) return;
  const StageRules* stage = StageRules::GetInstance();
  const int colours = stage ? stage->GetBlockColorCount() : 0;
  const int current = static_cast<int>(color);
  const bool ownInRange = current >= 0 && current < colours;
  // Drawn among the other colours at once: a stage of one colour has none, and the chameleon
  // keeps its colour instead of drawing for ever.
  const int others = colours - (ownInRange ? 1 : 0);
  if (others <= 0) return;
  int next = engine::Random::Range(0, others);
  // Skips its own colour without drawing again. With 4 colours and current 1, others is 3, and a
  // draw of 0, 1 or 2 becomes colour 0, 2 or 3.
  if (ownInRange && next >= current) ++next;
  if (chameleonAnimator && chameleonAnimator->HasController()) chameleonAnimator->SetTrigger("Chameleon");
  // Must come before color is overwritten, since the fade starts from the old colour's sprite.
  if (ChangeColorSprite) ChangeColorSprite->sprite = ColourSprite(color);
  color = static_cast<EColor>(next);
  BoardRevision::Changed();
  if (nextColorSprite) nextColorSprite->sprite = ColourSprite(color);
  if (ParticleManager* particles = ParticleManager::GetInstance()) {
    particles->ShowParticle(EID::CHAMELEON, EColor::NONE, 0, transform().Position());
  }
  // Without its animation nothing would ever show the new colour.
  if (!chameleonAnimator || !chameleonAnimator->HasController()) ChameleonAnimEnd();
}

void ChameleonBlock::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  // The base is the block's own renderer, which the obstacle's highlight has lifted already:
  // lifted twice it would cover the colour drawn over it.
  for (engine::SpriteRenderer* renderer : {ChangeColorSprite, nextColorSprite, baseRenderer}) {
    if (renderer != Renderer()) ApplySpotlight(renderer, on);
  }
}

void ChameleonBlock::ChameleonAnimEnd() {
  // Copies the sprite but leaves both alphas alone; ChameleonAnimInit resets those.
  if (ChangeColorSprite && nextColorSprite) ChangeColorSprite->sprite = nextColorSprite->sprite;
}

void ChameleonBlock::ChameleonAnimInit() {
  SetAlpha(ChangeColorSprite, 1.f);
  SetAlpha(nextColorSprite, 0.f);
}

}  // namespace game
