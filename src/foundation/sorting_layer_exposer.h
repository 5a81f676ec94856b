#pragma once
// Puts the renderer of its object (a scene text, say) on a named sorting layer and order, so
// that it draws among the sprites; blocks change the order when they are lifted or lowered.

#include <string>

#include "engine/core/component.h"

namespace game {

class SortingLayerExposer : public engine::Component {
 public:
  std::string SortingLayerName = "Default";
  int SortingOrder = 0;

  void OnEnable() override { apply(); }
  void SetSortingOrder(int value);
  // Sets both values on the object's renderer; nothing when the object has none.
  void apply();
};

}  // namespace game
