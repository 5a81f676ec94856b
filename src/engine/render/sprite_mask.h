#pragma once
// A sprite-shaped stencil: renderers whose mask interaction is "inside" show only within it,
// "outside" only out of it. It affects every renderer, or, with a custom range, those whose
// sorting lies between its back and front (both ends included). It is not drawn itself.

#include <string>

#include "engine/core/component.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask : public Component {
 public:
  SpritePtr sprite;
  bool isCustomRangeActive = false;
  std::string frontSortingLayerName{SortingLayers::kDefault};
  int frontSortingOrder = 0;
  std::string backSortingLayerName{SortingLayers::kDefault};
  int backSortingOrder = 0;

  // Whether a renderer sorted at (layer place, order) is clipped by this mask.
  bool Affects(int sortingLayerRank, int sortingOrder) const;
};

}  // namespace engine
