#pragma once
// The tablet variants of the board: one picture and one footprint (columns, rows) per variant.

#include <vector>

#include "board/cell_position.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace game {

class TabletContainer : public engine::Component {
 public:
  std::vector<engine::SpritePtr> sprites;
  std::vector<CellPosition> size;

  bool HasVariant(int num) const {
    return num >= 0 && static_cast<std::size_t>(num) < size.size() && static_cast<std::size_t>(num) < sprites.size();
  }
  engine::SpritePtr GetSprite(int num) const { return HasVariant(num) ? sprites[num] : nullptr; }
  CellPosition GetSize(int num) const { return HasVariant(num) ? size[num] : CellPosition{}; }
};

}  // namespace game
