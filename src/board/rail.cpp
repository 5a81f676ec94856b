/*
 * Sets up one rail piece from its stage record and raises or lowers it for the spotlight. The rail
 * kind picks the entry and exit sides and both sprites, while the row sets the drawing depth of
 * the top sprite. RailUnion later reads those sides to link neighbouring pieces, so Setting must
 * come first.
 */
#include "board/rail.h"

#include <array>
#include <utility>

#include "blocks/block_manager.h"
#include "board/game_tile.h"
#include "foundation/e_color.h"
#include "foundation/spotlight.h"

namespace game {

namespace {

using D = EDirection;
// Entry side and exit side of rail kinds 1 to 12.
constexpr std::array<std::pair<D, D>, 12> kRailSides{{
    {D::RIGHT, D::LEFT},
    {D::LEFT, D::RIGHT},
    {D::DOWN, D::UP},
    {D::UP, D::DOWN},
    {D::RIGHT, D::DOWN},
    {D::DOWN, D::LEFT},
    {D::DOWN, D::RIGHT},
    {D::LEFT, D::DOWN},
    {D::UP, D::RIGHT},
    {D::LEFT, D::UP},
    {D::RIGHT, D::UP},
    {D::UP, D::LEFT},
}};

}  // namespace

void Rail::Setting(GameTile* _tile, RailOnMatrix _railOnMatrix) {
  tile = _tile;
  railOnMatrix = _railOnMatrix;
  const int kind = railOnMatrix.property.railKind;
  // Kinds count from 1 and the table from 0: kind 5 reads index 4, in from RIGHT and out DOWN. Any
  // other kind leaves sides and sprites unchanged.
  if (kind >= 1 && kind <= 12) {
    preDirection = kRailSides[kind - 1].first;
    nextDirection = kRailSides[kind - 1].second;
    if (BlockManager* registry = BlockManager::GetInstance()) {
      if (railRenderer) railRenderer->sprite = registry->GetBlockSprite(EID::RAIL, EColor::NONE, kind);
      if (railTopRenderer) railTopRenderer->sprite = registry->GetBlockSprite(EID::RAIL_TOP, EColor::NONE, kind);
    }
  }
  const int row = _tile ? _tile->Matrix().y : railOnMatrix.matrix.y;
  if (railRenderer) railRenderer->sortingOrder = 1;
  // Row 0 gives 960 and row 3 gives 870.
  if (railTopRenderer) railTopRenderer->sortingOrder = 960 - 30 * row;
}

void Rail::SetHighlight(bool value) {
  ApplySpotlight(railRenderer, value);
  if (!railTopRenderer) return;
  if (value) {
    railTopRenderer->sortingOrder += kSpotlightOrder;
  } else if (railTopRenderer->sortingOrder > kSpotlightOrder) {
    railTopRenderer->sortingOrder -= kSpotlightOrder;
  }
}

}  // namespace game
