/*
 * Switches an obstacle from being hurt by groups of any colour to being hurt by one colour. The
 * popProperty.SidePop flag holds the state: true until TakeColour clears it, which happens when a
 * hit leaves one hit point.
 */
#include "blocks/obstacles/inverse_color.h"

#include "board/stage_rules.h"
#include "effects/particle_manager.h"
#include "engine/platform/random.h"

namespace game {

void InverseColor::BuildTemplate(engine::GameObject& obj) {
  auto& block = BuildObstacleTemplate<InverseColor>(obj);
  block.obstacleRenderer = obj.GetComponent<engine::SpriteRenderer>();
}

void InverseColor::Init() {
  ObstacleBlock::Init();
  if (obstacleRenderer) blockRenderer = obstacleRenderer;
}

void InverseColor::TakeColour(EColor newColour) {
  color = newColour;
  property.popProperty.SidePop = false;
  property.popProperty.SideColorPop = true;
  BoardRevision::Changed();
  // Its look follows the colour that now hurts it.
  ApplySprite(0);
}

void InverseColor::SidePop(EColor groupColour, EDirection fromPopped) {
  // Hit at 2 points by a group of colour 3, it drops to 1 and takes colour 3; from then on a group
  // of colour 2 does nothing.
  if (property.popProperty.SidePop) {
    ObstacleBlock::SidePop(groupColour, fromPopped);
    if (Tile() && hp == 1) TakeColour(groupColour);
    SetAnimTrigger("Damage");
  } else if (groupColour == color) {
    ObstacleBlock::SidePop(groupColour, fromPopped);
  }
}

void InverseColor::BombPop() {
  // Read before the hit, so that an explosion gives a colour just to a block that had none yet.
  const bool open = property.popProperty.SidePop;
  ObstacleBlock::BombPop();
  if (Tile() && hp == 1 && open) {
    const StageRules* stage = StageRules::GetInstance();
    TakeColour(static_cast<EColor>(engine::Random::Range(0, stage ? stage->GetBlockColorCount() : 0)));
  }
  SetAnimTrigger("Damage");
}

void InverseColor::SetHighlight(bool on) {
  if (!obstacleRenderer) return;
  // Sets the order from depth without calling the base highlight: depth 5 gives 5, or 1005 when
  // lit.
  const int layer = static_cast<int>(property.depth);
  obstacleRenderer->sortingOrder = on ? layer + 1000 : layer;
  obstacleRenderer->maskInteraction =
      on ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
}

void InverseColor::ShowParticleAnimator() {
  if (ParticleManager* particles = ParticleManager::GetInstance()) {
    particles->ShowParticle(EID::INVERSE_COLOR, color, 1, transform().Position());
  }
}

}  // namespace game
