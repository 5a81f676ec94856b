#pragma once
// The overlay child that shows a bomb or a rainbow above its block, so the special can be drawn
// and lit apart from the block that carries it.

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// What carries an overlay (the base of every block): told when its overlay starts, so that it
// can lay out the sorting of both again.
class DummyObjectCarrier : public engine::Component {
 public:
  virtual void OnDummyObjectStart() {}
};

class DummyObject : public engine::Component {
 public:
  // Set on the overlay template.
  engine::SpriteRenderer* renderer = nullptr;

  // Tells the carrier among its parents that the overlay is there.
  void Start() override;

  engine::SpritePtr SetDummySprite() const { return renderer ? renderer->sprite : nullptr; }
  void SetDummySprite(engine::SpritePtr sprite);
  void SetHighlight(bool on);
  void ChangeSortingOrder(int order);
  void Clear();
};

}  // namespace game
