/*
 * Copies the stored layer name and order to the renderer on enabling and on SetSortingOrder; a
 * direct write to either member waits for the next apply().
 */
#include "foundation/sorting_layer_exposer.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace game {

void SortingLayerExposer::SetSortingOrder(int value) {
  SortingOrder = value;
  apply();
}

void SortingLayerExposer::apply() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  renderer->sortingLayerName = SortingLayerName;
  renderer->sortingOrder = SortingOrder;
}

}  // namespace game
