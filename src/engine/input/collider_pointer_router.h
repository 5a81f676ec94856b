#pragma once
// Sends the pointer to the 2D box colliders of the loaded scenes through the main camera: the
// object of the topmost collider under a press gets OnMouseDown on each of its components, and
// so on. Topmost is by the sorting of a renderer on the collider's object (none: "Default",
// order 0), then the later collider in creation order. Inactive objects, disabled colliders and
// destroyed objects receive nothing.

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider2D;
class GameObject;

class ColliderPointerRouter {
 public:
  // The topmost collider under a screen point, or nullptr (also when there is no camera).
  static BoxCollider2D* TopmostAtScreenPointOrNull(Vector2 screenPosition);

  void Press(Vector2 screenPosition);
  void Release(Vector2 screenPosition);
  // Once per frame after the events: drag for a press held since an earlier frame, then
  // exit/enter/over at the pointer's last position the colliders saw.
  void EndOfEvents(Vector2 screenPosition);

 private:
  // Exit from the collider hovered until now, enter into `hit`, then over (once a frame).
  void HoverOver(BoxCollider2D* hit);

  Handle<BoxCollider2D> pressed_;
  Handle<BoxCollider2D> hovered_;
  Handle<BoxCollider2D> overSentThisFrame_;
  bool pressedThisFrame_ = false;
};

}  // namespace engine
