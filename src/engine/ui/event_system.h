#pragma once
// Routes the pointer to the interface. It takes every pointer event before the 2D colliders
// (as the input system's interceptor) and hit-tests the graphics of the active canvases from
// the front; a press on any raycast target is the interface's, so nothing underneath sees it,
// and a press on no target falls through to the colliders. It sends enter/exit, down/up,
// click and drag events to the handlers on the hit object or its nearest ancestor that takes
// them, and keeps the selected object (the input field with the keyboard).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/input_system.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Graphic;

class EventSystem : public Component, public PointerInterceptor {
 public:
  // Pixels the pointer must move from the press before a drag begins.
  float pixelDragThreshold = 10.f;

  // The first active event system of the current world, or nullptr.
  static EventSystem* CurrentOrNull();

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Sends deselect to the old selection and select to the new one (nullptr: none).
  void SetSelectedGameObject(GameObject* object);

  // The topmost raycast-target graphic under a screen point, or nullptr.
  Graphic* RaycastOrNull(Vector2 screenPosition);

  bool InterceptPointer(const PointerEvent& event) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Hit {
    GameObject* object = nullptr;
    Camera* camera = nullptr;
  };
  Hit RaycastAt(Vector2 screenPosition);
  void Press(const Hit& hit);
  void Drag();
  void Release(const Hit& hit);
  void Hover(const Hit& hit);
  void ForgetPress();

  PointerEventData pointer_;
  bool pointerKnown_ = false;
  bool pressActive_ = false;
  Handle<GameObject> selected_;
};

}  // namespace engine
