/*
 * Init records each target's sorting order and mask interaction in two lists parallel to
 * targetRenderers, and SetHighlight pairs them by index. Init must therefore run first, and the
 * targets must keep their order afterwards.
 */
#include "foundation/highlight.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace game {

void Highlight::Init() {
  if (!correctList.empty()) return;
  if (targetRenderers.empty()) {
    for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true))
      targetRenderers.emplace_back(r);
  }
  for (const auto& handle : targetRenderers) {
    const engine::Renderer* renderer = handle.Get();
    // A handle that yields no renderer still gets an entry, so the indices of all three lists stay
    // aligned.
    correctList.push_back(renderer ? renderer->sortingOrder : 0);
    maskList.push_back(renderer ? renderer->maskInteraction : engine::SpriteMaskInteraction::VisibleInsideMask);
  }
}

void Highlight::SetHighlight(bool on) {
  // A renderer added after Init has nothing remembered and is left alone.
  const std::size_t remembered = std::min(targetRenderers.size(), correctList.size());
  for (std::size_t i = 0; i < remembered; ++i) {
    engine::Renderer* renderer = targetRenderers[i].Get();
    if (!renderer) continue;
    if (on) {
      // Remembered order 3 with depth 10 gives 1013.
      renderer->sortingOrder = depth + correctList[i] + 1000;
      renderer->maskInteraction = engine::SpriteMaskInteraction::None;
    } else {
      renderer->sortingOrder = correctList[i];
      renderer->maskInteraction = maskList[i];
    }
  }
}

}  // namespace game
