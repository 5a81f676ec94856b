/*
 * Turns a press on the block into a change of its gear's direction, and redraws the gear after the
 * block's own picture.
 */
#include "blocks/obstacles/gear_core.h"

#include "blocks/big/gear.h"
#include "foundation/sound_manager.h"

namespace game {

void GearCore::SettingGear(Gear* _gear) {
  gear = _gear;
}

Gear* GearCore::GetGear() const {
  return gear.Get();
}

void GearCore::OnMouseDown() {
  ObstacleBlock::OnMouseDown();
  Gear* g = gear.Get();
  if (!g) return;
  PlaySound("GearPush");
  // The trigger is chosen from the direction before ChangeDirection, so the animation starts from
  // the way the gear was turning.
  SetAnimTrigger(g->IsClockwise() ? "R_L" : "L_R");
  g->ChangeDirection();
}

void GearCore::SetHighlight(bool on) {
  if (!blockRenderer) return;
  blockRenderer->sortingOrder = on ? 1201 : 201;
  blockRenderer->maskInteraction =
      on ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
}

void GearCore::ApplySprite(int level) {
  ObstacleBlock::ApplySprite(level);
  if (Gear* g = gear.Get()) g->ApplyGear();
}

}  // namespace game
