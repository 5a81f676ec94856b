#pragma once
// One visible part of a big object, set on the object's template: where it sits in the footprint,
// the side it faces and its colour. A part that is hit goes out (its object becomes inactive).

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/cell_position.h"
#include "foundation/e_color.h"
#include "foundation/e_direction.h"

namespace game {

class BigObjectSub : public engine::Component {
 public:
  // Set on the template.
  engine::SpriteRenderer* subRenderer = nullptr;
  engine::Animator* animator = nullptr;
  EColor Color = EColor::NONE;
  CellPosition Matrix{};
  EDirection Direction = EDirection::NONE;
  // Its hit animation is playing; the template's animation sets it.
  bool Damaged = false;

  engine::SpriteRenderer* Renderer() const { return subRenderer; }
  bool IsActive() const { return gameObject().ActiveSelf(); }
  void SetSprite(engine::SpritePtr sprite) {
    if (subRenderer) subRenderer->sprite = std::move(sprite);
  }
};

}  // namespace game
