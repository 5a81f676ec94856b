#pragma once
// One explosion ray: the direction it runs in, the cell it starts from and how many cells it
// reaches (99 runs to the edge of the visible window).

#include "engine/core/handle.h"
#include "foundation/e_direction.h"

namespace game {

class GameTile;

struct DirectionTile {
  DirectionTile(EDirection direction_, GameTile* tile_, int count_)
      : direction(direction_), tile(tile_), count(count_) {}

  EDirection direction;
  engine::Handle<GameTile> tile;
  int count;

  friend bool operator==(const DirectionTile& a, const DirectionTile& b) {
    return a.direction == b.direction && a.tile == b.tile && a.count == b.count;
  }
};

}  // namespace game
