/*
 * Heals a block left at one hit point, using a flag that Attacked sets and ActiveAbility clears. A
 * hit in one move takes it from 2 to 1 and sets the flag; that move's ActiveAbility just clears
 * it, and the next move without a hit restores 2.
 */
#include "blocks/obstacles/double_block.h"

#include "board/game_tile.h"
#include "foundation/sound_manager.h"

namespace game {

void DoubleBlock::BuildTemplate(engine::GameObject& obj) {
  auto& block = BuildObstacleTemplate<DoubleBlock>(obj);
  block.doubleRenderer = obj.GetComponent<engine::SpriteRenderer>();
}

void DoubleBlock::Init() {
  ObstacleBlock::Init();
  if (doubleRenderer) blockRenderer = doubleRenderer;
  isDamage = false;  // a reused block starts without its last life's hit
}

void DoubleBlock::Attacked(int damage, bool showParticle) {
  ObstacleBlock::Attacked(damage, showParticle);
  isDamage = true;
  SetAnimTrigger("Damage");
}

void DoubleBlock::ActiveAbility() {
  if (isDamage) {
    isDamage = false;
    return;
  }
  if (hp != 1) return;
  hp = 2;
  ApplySprite(0);
  SetAnimTrigger("Recovery");
  PlaySound("Double_Close");
}

void DoubleBlock::SetHighlight(bool on) {
  ObstacleBlock::SetHighlight(on);
  ApplyExtraOrders(renderers, on);
}

void DoubleBlock::ClamSortingOrder() {
  const GameTile* cell = Tile();
  if (!cell) return;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (!renderers[i]) continue;
    // Later sprites in the list lie higher: the second one on row 2 gets 1 - 60 + 821 = 762.
    renderers[i]->sortingOrder = static_cast<int>(i) - 30 * cell->Matrix().y + 821;
    renderers[i]->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  }
}

}  // namespace game
