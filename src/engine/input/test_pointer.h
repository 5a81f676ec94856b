#pragma once
// For tests: presses and releases the pointer at a scene position, through the main camera,
// the way a player's finger would.
//
//   TestPointer::Tap(world, block.transform().Position().xy());

#include "engine/core/math.h"

namespace engine {

class World;

class TestPointer {
 public:
  static constexpr float kFrameSeconds = 1.f / 60.f;

  // The screen position of a scene point through the main camera; false without a camera.
  static bool ScreenPosition(Vector2 worldPosition, Vector2& screenPosition);
  // Queues the event and steps one frame, so that it has been applied on return.
  static bool Press(World& world, Vector2 worldPosition, float frameSeconds = kFrameSeconds);
  static bool Move(World& world, Vector2 worldPosition, float frameSeconds = kFrameSeconds);
  static bool Release(World& world, Vector2 worldPosition, float frameSeconds = kFrameSeconds);
  // Press in one frame, release in the next. False (and a log line) when there is no camera.
  static bool Tap(World& world, Vector2 worldPosition, float frameSeconds = kFrameSeconds);
};

}  // namespace engine
