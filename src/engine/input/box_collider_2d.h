#pragma once
// A rectangle on an object that the pointer can press, in the object's own space (so it turns
// and scales with the object). The input system routes presses through the main camera to the
// topmost enabled collider under the pointer.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vector2 size{1.f, 1.f};
  Vector2 offset{};

  // True when the scene point lies inside the rectangle, edges included.
  bool OverlapPoint(Vector2 worldPoint) const;
};

}  // namespace engine
