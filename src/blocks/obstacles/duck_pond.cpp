/*
 * Places the duck and its cover around the box's sprite, using the box's current order and hit
 * points. DuckOrders reads the order the base class has just set, so it must run after the base
 * call.
 */
#include "blocks/obstacles/duck_pond.h"

namespace game {

void DuckPond::BuildTemplate(engine::GameObject& obj) {
  auto& pond = BuildObstacleTemplate<DuckPond>(obj, "DuckPond");
  for (auto [name, slot] : {std::pair{"Duck", &pond.duckRender}, {"Cover", &pond.coverRender}}) {
    engine::GameObject& child = obj.world().CreateObject(name, &obj.transform());
    *slot = &AddBoardSprite(child, "");
  }
}

void DuckPond::DuckOrders() {
  if (!blockRenderer) return;
  const int main = blockRenderer->sortingOrder;
  // With the box at 200, the duck is at 199 while 2 or more hit points remain and at 201 on the
  // last; the cover stays at 202.
  if (duckRender) duckRender->sortingOrder = main + (hp > 1 ? -1 : 1);
  if (coverRender) coverRender->sortingOrder = main + 2;
}

void DuckPond::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  DuckOrders();
  const auto mask = on ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
  if (duckRender) duckRender->maskInteraction = mask;
  if (coverRender) coverRender->maskInteraction = mask;
}

void DuckPond::ChangeSortingOrder(bool on) {
  ObstacleBlock::ChangeSortingOrder(on);
  DuckOrders();
}

void DuckPond::DuckSortingLayer() {
  DuckOrders();
  SetAnimInteger("HP", hp);
}

}  // namespace game
