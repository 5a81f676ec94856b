#pragma once
// The tablet variants of the board: one picture and one footprint (columns, rows) per variant.
// The variants are scene data read from assets/settings/.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "foundation/cell_position.h"

namespace game {

class TabletContainer : public engine::Component {
 public:
  std::vector<engine::SpritePtr> sprites;
  std::vector<CellPosition> size;

  // Reads the variants from a settings resource, pictures by name from the sprite library.
  // Unusable rows are logged and left out; false, with no variant, when the resource is
  // missing or unusable.
  bool LoadTables(std::string_view settingsPath);

  bool HasVariant(int num) const {
    return num >= 0 && static_cast<std::size_t>(num) < size.size() && static_cast<std::size_t>(num) < sprites.size();
  }
  engine::SpritePtr GetSprite(int num) const { return HasVariant(num) ? sprites[num] : nullptr; }
  CellPosition GetSize(int num) const { return HasVariant(num) ? size[num] : CellPosition{}; }
};

}  // namespace game
