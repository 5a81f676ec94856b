#include "effects/dummy_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/spotlight.h"

namespace game {

void DummyObject::Start() {
  transform().SetLocalScale(engine::Vector3::One());
  if (auto* carrier = gameObject().GetComponentInParent<DummyObjectCarrier>()) carrier->OnDummyObjectStart();
}

void DummyObject::SetDummySprite(engine::SpritePtr sprite) {
  if (renderer) renderer->sprite = std::move(sprite);
}

void DummyObject::SetHighlight(bool on) {
  ApplySpotlight(renderer, on);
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
