#pragma once
// A tablet buried under floor covers: a big object whose footprint and picture depend on its
// variant, drawn over the middle of its footprint.

#include "blocks/big/big_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Tablet : public BigObject {
 public:
  // Set on the tablet template.
  engine::SpriteRenderer* bigObjSprite = nullptr;

  void SetSprite(engine::SpritePtr sprite) {
    if (bigObjSprite) bigObjSprite->sprite = std::move(sprite);
  }
};

}  // namespace game
