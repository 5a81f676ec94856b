#include "blocks/obstacles/fizz.h"

#include "board/game_tile.h"

namespace game {

void Fizz::BuildTemplate(engine::GameObject& obj) {
  auto& fizz = BuildObstacleTemplate<Fizz>(obj);
  fizz.fizzRender = obj.GetComponent<engine::SpriteRenderer>();
}

void Fizz::Init() {
  ObstacleBlock::Init();
  if (fizzRender) blockRenderer = fizzRender;
}

// It goes off whether or not the pop then reaches its last hit point.
void Fizz::GoOffAtLastHitPoint() {
  if (GameTile* cell = Tile(); cell && hp == 1) cell->RegisterBombPop(this);
}

void Fizz::SidePop(EColor groupColour, EDirection fromPopped) {
  GoOffAtLastHitPoint();
  ObstacleBlock::SidePop(groupColour, fromPopped);
}

void Fizz::BombPop() {
  GoOffAtLastHitPoint();
  ObstacleBlock::BombPop();
}

void Fizz::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  SortByRow(fizzRender, 810, on);
}

}  // namespace game
