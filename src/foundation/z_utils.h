#pragma once
// Sprite and interface helpers: whether the pointer is over the interface, and the conversions
// between a point on a sprite (its pivot space: 0 to 1 across the sprite's picture) and scene
// positions, down to the centre of the picture's pixel under a point.

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class zUtils {
 public:
  // The pointer's position lies on a raycast target of the current event system.
  static bool IsPointerOverUIObject();
  // The sprite's pivot within its picture, 0 to 1 each way.
  static engine::Vector2 zNormlizedPivot(const engine::Sprite& spr);
  // The point of the renderer's sprite under a scene position, in pivot space; with
  // `pixel_align` the centre of the picture's pixel it falls in. (0, 0) without a sprite.
  static engine::Vector2 zWorldPositionToPivot(const engine::SpriteRenderer& rndr, engine::Vector3 world_pos,
                                               bool pixel_align);
  // A point in pivot space as a position in the renderer's own space; (0, 0, 0) without a sprite.
  static engine::Vector3 zPivotToLocalPosition(const engine::SpriteRenderer& rndr, engine::Vector2 pivot);
  static engine::Vector3 zPivotToWorldPosition(const engine::SpriteRenderer& rndr, engine::Vector2 pivot);
  // Moves the object onto the centre of the parent sprite's pixel under it; keeps its depth when
  // `zkeep`. Nothing without a parent that shows a sprite.
  static void zSnapToParentPixelCenter(engine::Transform& tr, bool zkeep);
};

}  // namespace game
