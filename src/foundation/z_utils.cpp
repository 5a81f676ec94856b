/*
 * Converts between scene positions and points on a sprite's picture, and tests whether the pointer
 * is over the interface. The conversions are built on each other: a scene position becomes a
 * pivot, a pivot becomes a local position, and that becomes a scene position again. Snapping is
 * this round trip with the pivot moved to a pixel centre halfway.
 */
#include "foundation/z_utils.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"

namespace game {
namespace {

// The sprite's picture in pixels.
engine::Vector2 PictureSize(const engine::Sprite& sprite) {
  return {sprite.size.x * sprite.pixelsPerUnit, sprite.size.y * sprite.pixelsPerUnit};
}

// The centre of the pixel a pivot coordinate falls in, across `size` pixels.
float PixelCentre(float v, float size) {
  // trunc rounds toward zero, so the half pixel is added away from zero on either side. Across 64
  // pixels, 0.3 gives 19.2, then 19.5 / 64; -0.01 gives -0.64, then -0.5 / 64.
  return (std::trunc(size * v) + (v < 0.f ? -0.5f : 0.5f)) / size;
}

}  // namespace

bool zUtils::IsPointerOverUIObject() {
  engine::World* world = engine::World::CurrentOrNull();
  engine::EventSystem* events = engine::EventSystem::CurrentOrNull();
  // Without a world or an event system there is nothing to hit, so the answer is false.
  if (!world || !events) return false;
  return events->RaycastOrNull(world->GetSystem<engine::InputSystem>().MousePosition()) != nullptr;
}

engine::Vector2 zUtils::zNormlizedPivot(const engine::Sprite& spr) {
  return spr.pivot;
}

engine::Vector2 zUtils::zWorldPositionToPivot(const engine::SpriteRenderer& rndr, engine::Vector3 world_pos,
                                              bool pixel_align) {
  if (!rndr.sprite) return {};
  const engine::Sprite& sprite = *rndr.sprite;
  const engine::Vector3 local = rndr.transform().InverseTransformPoint(world_pos);
  const engine::Vector2 size = PictureSize(sprite);
  // Local positions are measured from the sprite's pivot, hence the pivot added at the end. For a
  // sprite 2 units wide at 100 pixels per unit with pivot 0.5, local x 0.5 gives 50 / 200 + 0.5 =
  // 0.75. Local z is dropped.
  engine::Vector2 pivot{local.x * sprite.pixelsPerUnit / size.x + sprite.pivot.x,
                        local.y * sprite.pixelsPerUnit / size.y + sprite.pivot.y};
  if (pixel_align) pivot = {PixelCentre(pivot.x, size.x), PixelCentre(pivot.y, size.y)};
  return pivot;
}

engine::Vector3 zUtils::zPivotToLocalPosition(const engine::SpriteRenderer& rndr, engine::Vector2 pivot) {
  if (!rndr.sprite) return {};
  const engine::Sprite& sprite = *rndr.sprite;
  const engine::Vector2 size = PictureSize(sprite);
  // The inverse of the sum in zWorldPositionToPivot: 0.75 on that sprite gives 0.25 * 200 / 100 =
  // 0.5. The point lies in the sprite's plane, z 0.
  return {(pivot.x - sprite.pivot.x) * size.x / sprite.pixelsPerUnit,
          (pivot.y - sprite.pivot.y) * size.y / sprite.pixelsPerUnit, 0.f};
}

engine::Vector3 zUtils::zPivotToWorldPosition(const engine::SpriteRenderer& rndr, engine::Vector2 pivot) {
  return rndr.transform().TransformPoint(zPivotToLocalPosition(rndr, pivot));
}

void zUtils::zSnapToParentPixelCenter(engine::Transform& tr, bool zkeep) {
  engine::Transform* parent = tr.Parent();
  const engine::SpriteRenderer* renderer =
      parent ? parent->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer || !renderer->sprite) return;
  const engine::Vector2 pivot = zWorldPositionToPivot(*renderer, tr.Position(), true);
  engine::Vector3 snapped = zPivotToWorldPosition(*renderer, pivot);
  // The round trip has lost the object's own depth, so it is put back from the position still held
  // by `tr`, before SetPosition overwrites it.
  if (zkeep) snapped.z = tr.Position().z;
  tr.SetPosition(snapped);
}

}  // namespace game
