/*
 * Turns a wheel over a ring of board tiles that is kept in the order blocks travel. A change of
 * direction therefore reverses the list together with the flag, and Moving needs the flag only to
 * choose its animation before it hands the ring to the carry step. The tiles and the core are held
 * through handles and resolved at each use.
 */
#include "blocks/big/gear.h"

#include <algorithm>

#include "blocks/block_template.h"
#include "blocks/obstacles/gear_core.h"
#include "board/block_carry.h"
#include "board/game_tile.h"

namespace game {

void Gear::BuildTemplate(engine::GameObject& obj) {
  auto& gear = obj.AddComponent<Gear>();
  gear.gearSprite = &AddBoardSprite(obj, "Gear", 200);
  gear.clockwise = engine::SpriteLibrary::Get("Gear_Clockwise");
  gear.counterClockwise = engine::SpriteLibrary::Get("Gear_CounterClockwise");
}

void Gear::Setting(GearCore* _core, bool _isClockwise) {
  // Stored tiles follow the old direction, so they are reversed only on a real change; repeating
  // the same direction leaves them alone.
  if (_isClockwise != isClockwise) std::reverse(tiles.begin(), tiles.end());
  isClockwise = _isClockwise;
  directionSprite = _core ? _core->Renderer() : nullptr;
  if (_core) _core->SettingGear(this);
  core = _core;
  ApplyGear();
}

// The ring must already be in travel order for the current isClockwise, since nothing is reordered
// here.
void Gear::AddTiles(std::vector<GameTile*> ring) {
  tiles.assign(ring.begin(), ring.end());
}

void Gear::ApplyGear() {
  if (directionSprite) directionSprite->sprite = isClockwise ? clockwise : counterClockwise;
}

void Gear::ChangeDirection() {
  isClockwise = !isClockwise;
  std::reverse(tiles.begin(), tiles.end());
  ApplyGear();
}

void Gear::Moving() {
  if (animator && animator->HasParameter(isClockwise ? "TurnR" : "TurnL")) {
    animator->SetTrigger(isClockwise ? "TurnR" : "TurnL");
  }
  CarryBlocksAlong({.cells = Tiles()});
}

void Gear::SetHighlight(CellPosition position, bool value) {
  const auto ring = Tiles();
  if (std::none_of(ring.begin(), ring.end(), [&](const GameTile* t) { return t && t->Matrix() == position; })) return;
  if (gearSprite) {
    // Unlit, the wheel goes back to the order of 200 it was built with.
    gearSprite->sortingOrder = value ? 1800 : 200;
    gearSprite->maskInteraction =
        value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
  }
  if (GearCore* c = core.Get()) c->SetHighlight(value);
}

std::vector<GameTile*> Gear::Tiles() const {
  std::vector<GameTile*> ring;
  for (const auto& t : tiles) ring.push_back(t.Get());
  return ring;
}

}  // namespace game
