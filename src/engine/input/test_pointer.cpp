/*
 * Turns a scene point into the screen pixel that shows it and sends it through the world's own
 * input queue. Press, Move and Release differ only in the phase they hand to Send, which converts
 * the point, queues the event and then steps the world, so the frame's input phase drains it.
 */
#include "engine/input/test_pointer.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

bool Send(World& world, PointerPhase phase, Vector2 worldPosition, float frameSeconds) {
  Vector2 screen;
  if (!TestPointer::ScreenPosition(worldPosition, screen)) {
    Log::Error("no active camera to point through; the pointer event was not sent");
    return false;
  }
  world.GetSystem<InputSystem>().PushPointer(PointerEvent{phase, screen});
  world.Step(frameSeconds);
  return true;
}

}  // namespace

// The point is taken on the plane z = 0. On false, screenPosition is left as it was.
bool TestPointer::ScreenPosition(Vector2 worldPosition, Vector2& screenPosition) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  screenPosition = camera->WorldToScreenPoint(Vector3{worldPosition.x, worldPosition.y, 0.f}).xy();
  return true;
}

bool TestPointer::Press(World& world, Vector2 worldPosition, float frameSeconds) {
  return Send(world, PointerPhase::Down, worldPosition, frameSeconds);
}

bool TestPointer::Move(World& world, Vector2 worldPosition, float frameSeconds) {
  return Send(world, PointerPhase::Move, worldPosition, frameSeconds);
}

bool TestPointer::Release(World& world, Vector2 worldPosition, float frameSeconds) {
  return Send(world, PointerPhase::Up, worldPosition, frameSeconds);
}

bool TestPointer::Tap(World& world, Vector2 worldPosition, float frameSeconds) {
  // After a failed press the && skips the release, so no second frame runs.
  return Press(world, worldPosition, frameSeconds) && Release(world, worldPosition, frameSeconds);
}

}  // namespace engine
