#pragma once
// What the event system tells a handler about the pointer: where it is, where the press began,
// which objects it is over, presses and drags, and the camera of the canvas it is on.

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine {

struct PointerEventData {
  Vector2 position;                          // screen pixels, origin at the lower left
  Vector2 delta;                             // since the previous pointer event
  Vector2 pressPosition;                     // where the current press began
  Handle<GameObject> pointerCurrentRaycast;  // the topmost graphic's object under the pointer
  Handle<GameObject> pointerEnter;           // the object the pointer is over
  Handle<GameObject> pointerPress;           // the object that took the press
  Handle<GameObject> rawPointerPress;        // the object under the press, handler or not
  Handle<GameObject> pointerDrag;            // the object that drags with this press
  // The camera of a camera canvas the pointer is on (empty for an overlay canvas).
  Handle<Camera> enterEventCamera;
  Handle<Camera> pressEventCamera;
  bool eligibleForClick = false;
  bool dragging = false;
};

}  // namespace engine
