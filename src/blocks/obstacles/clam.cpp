/*
 * Draws the clam one order above its shell and plays the opening when a side pop or explosion
 * leaves one hit point. Both hit methods let the base class take the hit first, then call
 * OpenAtOne.
 */
#include "blocks/obstacles/clam.h"

#include "foundation/sound_manager.h"

namespace game {

void Clam::BuildTemplate(engine::GameObject& obj) {
  auto& clam = BuildObstacleTemplate<Clam>(obj);
  clam.leafRender = obj.GetComponent<engine::SpriteRenderer>();
  engine::GameObject& inside = obj.world().CreateObject("Clam", &obj.transform());
  clam.clamRender = &AddBoardSprite(inside, "");
}

void Clam::Init() {
  ObstacleBlock::Init();
  if (leafRender) blockRenderer = leafRender;
  if (clamRender && leafRender) clamRender->sortingOrder = leafRender->sortingOrder + 1;
}

void Clam::OpenAtOne() {
  // The tile test leaves out a clam that the hit has taken off the board.
  if (!Tile() || hp != 1) return;
  PlaySound("clamOpen");
  SetAnimTrigger("Damage");
}

void Clam::SidePop(EColor groupColour, EDirection fromPopped) {
  ObstacleBlock::SidePop(groupColour, fromPopped);
  OpenAtOne();
}

void Clam::BombPop() {
  ObstacleBlock::BombPop();
  OpenAtOne();
}

void Clam::SortShell(bool on, bool withClamMask) {
  SortByRow(leafRender, 811, on);
  if (!clamRender || !leafRender) return;
  clamRender->sortingOrder = leafRender->sortingOrder + 1;
  // The highlight copies the shell's mask to the clam; a plain re-sort leaves the clam's mask as
  // it was.
  if (withClamMask) clamRender->maskInteraction = leafRender->maskInteraction;
}

void Clam::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  SortShell(on, true);
}

void Clam::ChangeSortingOrder(bool on) {
  SortShell(on, false);
}

}  // namespace game
