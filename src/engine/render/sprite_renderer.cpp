/*
 * Picks the drawn size: one non-zero side of `size` overrides the sprite's.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

Vector2 SpriteRenderer::DrawSize() const {
  if (size.x != 0.f || size.y != 0.f) return size;
  return sprite ? sprite->size : Vector2{};
}

}  // namespace engine
