/*
 * Flips a box between red and colourless: ActiveAbility changes the colour, then runs SetProperty
 * again, which derives the pop rules and the Turn animation flag from it.
 */
#include "blocks/obstacles/turn_box.h"

namespace game {

void TurnBox::BuildTemplate(engine::GameObject& obj) {
  BuildObstacleTemplate<TurnBox>(obj);
}

void TurnBox::SetProperty(const BlockProperty* record) {
  ObstacleBlock::SetProperty(record);
  // Other colours keep the pop rules the base class set.
  if (color != EColor::NONE && color != EColor::RED) return;
  const bool open = color == EColor::RED;
  property.popProperty.BombPop = open;
  property.popProperty.SidePop = open;
  SetAnimBool("Turn", open);
}

void TurnBox::ActiveAbility() {
  if (color != EColor::RED && color != EColor::NONE) return;
  Setting(IsOpen() ? EColor::NONE : EColor::RED, id, hp, etc);
  // A copy, so the record passed in is not the very field SetProperty writes to.
  const BlockProperty own = property;
  SetProperty(&own);
  // Its look follows: without its animation nothing else would show the change.
  ApplySprite(0);
}

void TurnBox::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  ApplyExtraOrders(renderers, on);
}

void TurnBox::ChangeSortingOrder(bool on) {
  ApplyExtraOrders(renderers, on);
}

}  // namespace game
