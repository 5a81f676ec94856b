#pragma once
// Base of everything the draw list draws: where it sorts, how sprite masks clip it and its
// material values. Sorting is by the layer's place in SortingLayers, then the order in the
// layer, then creation order (later is in front).

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material_property_block.h"
#include "engine/render/sorting_layers.h"

namespace engine {

enum class DrawKind { Sprite, Line, Text, Particles };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Component {
 public:
  std::string sortingLayerName{SortingLayers::kDefault};
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  int SortingLayerRank() const { return SortingLayers::RankOf(sortingLayerName); }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
  const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock_; }

  virtual DrawKind Kind() const = 0;
  // The colour the draw list reports for the whole renderer.
  virtual Color DrawColor() const = 0;

 private:
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
