/*
 * Decides whether a mask reaches a given sorting position.
 */
#include "engine/render/sprite_mask.h"

#include <tuple>

namespace engine {

bool SpriteMask::Affects(int sortingLayerRank, int sortingOrder) const {
  if (!isCustomRangeActive) return true;
  const auto at = std::tuple{sortingLayerRank, sortingOrder};
  const auto back = std::tuple{SortingLayers::RankOf(backSortingLayerName), backSortingOrder};
  const auto front = std::tuple{SortingLayers::RankOf(frontSortingLayerName), frontSortingOrder};
  // The layer decides before the order: from back (0, 5) to front (2, 1), (1, 99) is inside and
  // (2, 2) is not.
  return back <= at && at <= front;
}

}  // namespace engine
