/*
 * Hands the object's own sprite to the obstacle base as its renderer, and sorts it by row whenever
 * the highlight changes.
 */
#include "blocks/obstacles/dice.h"

namespace game {

void Dice::BuildTemplate(engine::GameObject& obj) {
  auto& block = BuildObstacleTemplate<Dice>(obj);
  block.diceRender = obj.GetComponent<engine::SpriteRenderer>();
}

void Dice::Init() {
  ObstacleBlock::Init();
  if (diceRender) blockRenderer = diceRender;
}

void Dice::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  SortByRow(diceRender, 810, on);
}

}  // namespace game
