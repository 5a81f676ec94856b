/*
 * Makes the object's own sprite the block's renderer at Init, and sorts it by row after the base
 * class has applied the highlight.
 */
#include "blocks/obstacles/cloud.h"

namespace game {

void Cloud::BuildTemplate(engine::GameObject& obj) {
  auto& block = BuildObstacleTemplate<Cloud>(obj);
  block.cloudRender = obj.GetComponent<engine::SpriteRenderer>();
}

void Cloud::Init() {
  ObstacleBlock::Init();
  if (cloudRender) blockRenderer = cloudRender;
}

void Cloud::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  SortByRow(cloudRender, 810, on);
}

}  // namespace game
