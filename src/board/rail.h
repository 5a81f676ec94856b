#pragma once
// One rail piece on a cell: the side blocks enter from, the side they leave by, and its links to
// the neighbouring pieces of its chain.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/cell_position.h"
#include "foundation/e_direction.h"

namespace game {

class GameTile;

struct RailProperty {
  int power = 0;  // steps per move
  bool isRemove = false;
  int order = 0;     // the chain number
  int railKind = 0;  // 1 to 12
};

struct RailOnMatrix {
  CellPosition matrix;
  RailProperty property;
};

class Rail : public engine::Component {
 public:
  // Set on the rail template.
  engine::SpriteRenderer* railRenderer = nullptr;
  engine::SpriteRenderer* railTopRenderer = nullptr;

  void Setting(GameTile* _tile, RailOnMatrix _railOnMatrix);
  void SetPreRail(Rail* rail) { preRail = rail; }
  void SetNextRail(Rail* rail) { nextRail = rail; }
  // The tutorial's spotlight: both sprites 1000 orders higher, the rail's outside the mask.
  void SetHighlight(bool value);

  GameTile* Tile() const { return tile.Get(); }
  const RailOnMatrix& RailProperty() const { return railOnMatrix; }
  Rail* NextRail() const { return nextRail.Get(); }
  Rail* PreRail() const { return preRail.Get(); }
  EDirection NextDirection() const { return nextDirection; }
  EDirection PreDirection() const { return preDirection; }

 private:
  engine::Handle<GameTile> tile;
  RailOnMatrix railOnMatrix;
  engine::Handle<Rail> nextRail;
  engine::Handle<Rail> preRail;
  EDirection nextDirection = EDirection::NONE;
  EDirection preDirection = EDirection::NONE;
};

}  // namespace game
