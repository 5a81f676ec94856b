#pragma once
// The plain record of one cell: where it is, what kind of cell it is and where its blocks fall.
// The stage editor's cells use it too.

#include "foundation/cell_position.h"
#include "foundation/e_direction.h"
#include "foundation/e_tile_kind.h"

namespace game {

class Tile {
 public:
  CellPosition Matrix() const { return matrix; }
  ETileKind TileKind() const { return tileKind; }
  EDirection DropDirection() const { return dropDirection; }

  void Setting(int x, int y, ETileKind kind, EDirection direction) {
    matrix = {x, y};
    tileKind = kind;
    dropDirection = direction;
  }
  void SetDropDirection(EDirection direction) { dropDirection = direction; }
  void SetTileKind(ETileKind kind) { tileKind = kind; }

 private:
  CellPosition matrix;
  ETileKind tileKind = ETileKind::NORMAL;
  EDirection dropDirection = EDirection::DOWN;
};

}  // namespace game
