#pragma once
// The orthographic camera: how much of the scene the screen shows. It looks along +z from its
// transform's position; rotation is not used. `orthographicSize` is half the viewed height in
// scene units; the width follows the aspect of its viewport on the screen.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float orthographicSize = 5.f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
  // Viewport as fractions of the screen, origin at the bottom left.
  Rect rect{0.f, 0.f, 1.f, 1.f};

  // The first active camera tagged "MainCamera", else the first active camera; nullptr
  // when the loaded scenes have none.
  static Camera* Main();

  // The viewport in pixels.
  Rect PixelRect() const;
  float Aspect() const;
  // Screen pixels (origin bottom left) to the scene; the screen z is the distance in front of
  // the camera, as the world z minus the camera's z.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
