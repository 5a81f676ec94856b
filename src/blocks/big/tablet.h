#pragma once
// A tablet buried under floor covers: a big object whose footprint and picture depend on its
// variant, drawn over the middle of its footprint.

#include "blocks/big/big_object.h"
#include "blocks/block_template.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class Tablet : public BigObject {
 public:
  // Set on the tablet template.
  engine::SpriteRenderer* bigObjSprite = nullptr;

  // The tablet template: the picture above the floor covers.
  static void BuildTemplate(engine::GameObject& obj) {
    obj.AddComponent<Tablet>().bigObjSprite = &AddBoardSprite(obj, "", 160);
  }

  void SetSprite(engine::SpritePtr sprite) {
    if (bigObjSprite) bigObjSprite->sprite = std::move(sprite);
  }
};

}  // namespace game
