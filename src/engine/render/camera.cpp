/*
 * Picks the main camera and converts points between screen pixels and the scene. Both conversions
 * start from PixelRect and Aspect, which follow the current screen size, so nothing is cached and
 * a resize takes effect at the next call. Each goes through viewport fractions u and v, with 0.5
 * at the camera's centre.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : world->FindObjectsOfType<Camera>()) {
    if (!camera->Enabled()) continue;
    if (camera->gameObject().Tag() == kMainCameraTag) return camera;
    // Only remembered, since a tagged camera may still follow in the list.
    if (!first) first = camera;
  }
  return first;
}

// On a 1920 by 1080 screen, a rect of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
Rect Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  return Rect{rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

// With size 5, the eye at x = 0 and a full 1920 by 1080 viewport, x = 1920 gives u = 1 and a world
// x of about 8.89. Points outside the viewport are not clamped.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect pixels = PixelRect();
  const Vector3 eye = transform().Position();
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * Aspect();
  // A viewport with no area maps every point to the camera's centre instead of dividing by 0.
  const float u = pixels.width > 0.f ? (screen.x - pixels.x) / pixels.width : 0.5f;
  const float v = pixels.height > 0.f ? (screen.y - pixels.y) / pixels.height : 0.5f;
  return Vector3{eye.x + (u * 2.f - 1.f) * halfWidth, eye.y + (v * 2.f - 1.f) * halfHeight, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Rect pixels = PixelRect();
  const Vector3 eye = transform().Position();
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * Aspect();
  // A viewport without width has aspect 0 and so no half width; the point then lands at the
  // centre.
  const float u = halfWidth != 0.f ? ((world.x - eye.x) / halfWidth + 1.f) * 0.5f : 0.5f;
  const float v = halfHeight != 0.f ? ((world.y - eye.y) / halfHeight + 1.f) * 0.5f : 0.5f;
  return Vector3{pixels.x + u * pixels.width, pixels.y + v * pixels.height, world.z - eye.z};
}

}  // namespace engine
