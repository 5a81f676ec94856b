#include "effects/dummy_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void DummyObject::Start() {
  if (auto* carrier = gameObject().GetComponentInParent<DummyObjectCarrier>()) carrier->OnDummyObjectStart();
}

void DummyObject::SetDummySprite(engine::SpritePtr sprite) {
  if (renderer) renderer->sprite = std::move(sprite);
}

void DummyObject::SetHighlight(bool on) {
  if (!renderer) return;
  if (on) {
    renderer->sortingOrder += 1000;
    renderer->maskInteraction = engine::SpriteMaskInteraction::None;
  } else {
    if (renderer->sortingOrder > 1000) renderer->sortingOrder -= 1000;
    renderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  }
}

void DummyObject::ChangeSortingOrder(int order) {
  if (renderer) renderer->sortingOrder = order;
}

void DummyObject::Clear() {
  // Out of the block's children at once, so a block set up again in this frame finds none.
  transform().SetParent(nullptr);
  world().Destroy(&gameObject());
}

}  // namespace game
