#pragma once
// Base of everything the draw list draws: where it sorts. Sorting is by the layer's place in
// SortingLayers, then the order in the layer, then creation order (later is in front).

#include <string>

#include "engine/core/component.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class Renderer : public Component {
 public:
  std::string sortingLayerName{SortingLayers::kDefault};
  int sortingOrder = 0;

  int SortingLayerRank() const { return SortingLayers::RankOf(sortingLayerName); }
};

}  // namespace engine
