#include "foundation/highlight.h"

#include <algorithm>

namespace game {

void Highlight::Init() {
  if (!correctList.empty()) return;
  for (const auto& handle : targetRenderers) {
    const engine::SpriteRenderer* renderer = handle.Get();
    correctList.push_back(renderer ? renderer->sortingOrder : 0);
    maskList.push_back(renderer ? renderer->maskInteraction : engine::SpriteMaskInteraction::VisibleInsideMask);
  }
}

void Highlight::SetHighlight(bool on) {
  // A renderer added after Init has nothing remembered and is left alone.
  const std::size_t remembered = std::min(targetRenderers.size(), correctList.size());
  for (std::size_t i = 0; i < remembered; ++i) {
    engine::SpriteRenderer* renderer = targetRenderers[i].Get();
    if (!renderer) continue;
    if (on) {
      renderer->sortingOrder = depth + correctList[i] + 1000;
      renderer->maskInteraction = engine::SpriteMaskInteraction::None;
    } else {
      renderer->sortingOrder = correctList[i];
      renderer->maskInteraction = maskList[i];
    }
  }
}

}  // namespace game
