/*
 * Stops an obstacle from falling once a hit leaves it one hit point. Side pops and explosions both
 * take the base hit first, then share AfterHit.
 */
#include "blocks/obstacles/inverse_gravity.h"

namespace game {

void InverseGravity::BuildTemplate(engine::GameObject& obj) {
  auto& block = BuildObstacleTemplate<InverseGravity>(obj);
  block.obstacleRenderer = obj.GetComponent<engine::SpriteRenderer>();
}

void InverseGravity::Init() {
  ObstacleBlock::Init();
  if (obstacleRenderer) blockRenderer = obstacleRenderer;
}

void InverseGravity::AfterHit() {
  if (!Tile()) return;  // broken
  // Testing Drop as well makes the switch and its animation happen once, even if AfterHit runs
  // again at one point.
  if (hp == 1 && property.moveProperty.Drop) {
    property.moveProperty.Drop = false;
    SetAnimTrigger("Scale");
  }
  ApplySprite(0);
}

void InverseGravity::SidePop(EColor groupColour, EDirection fromPopped) {
  ObstacleBlock::SidePop(groupColour, fromPopped);
  AfterHit();
}

void InverseGravity::BombPop() {
  ObstacleBlock::BombPop();
  AfterHit();
}

}  // namespace game
