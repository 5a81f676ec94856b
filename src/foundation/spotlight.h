#pragma once
// The tutorial's spotlight on a board sprite: lit, it is drawn 1000 orders higher and outside the
// board's mask; unlit, it comes back down (once) and is clipped to the board again.

#include "engine/render/sprite_renderer.h"

namespace game {

inline constexpr int kSpotlightOrder = 1000;

inline void ApplySpotlight(engine::SpriteRenderer* renderer, bool on) {
  if (!renderer) return;
  if (on) {
    renderer->sortingOrder += kSpotlightOrder;
    renderer->maskInteraction = engine::SpriteMaskInteraction::None;
  } else {
    if (renderer->sortingOrder > kSpotlightOrder) renderer->sortingOrder -= kSpotlightOrder;
    renderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  }
}

}  // namespace game
