/*
 * Hit-tests a rectangle by taking the point into the object's own space.
 */
#include "engine/input/box_collider_2d.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Vector3 local = transform().InverseTransformPoint(Vector3{worldPoint.x, worldPoint.y, 0.f});
  // Width 2 at offset 1 accepts local x from 0 to 2.
  return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace engine
