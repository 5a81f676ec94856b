#pragma once
// Turns SDL's events into the engine's: the left mouse button and motion become pointer events
// in screen pixels (origin bottom left, y up), keys and typed text go to the input system,
// Escape (and a phone's back key) is the back key, a resize sets the screen's size, losing
// focus or minimising pauses the application and closing the window quits the world.

#include <SDL.h>

#include <optional>

#include "engine/core/math.h"
#include "engine/input/input_system.h"

namespace engine {
class World;
}

namespace engine::sdl {

class SdlWindow;

class EventPump {
 public:
  // Applies every queued SDL event to the world.
  void Pump(World& world, const SdlWindow& window);
  // One event (the pump's step, open to tests).
  void Apply(const SDL_Event& event, World& world, const SdlWindow& window);

  // Window coordinates (top left origin, y down) to screen pixels (bottom left origin, y up),
  // at the centre of the pixel.
  static Vector2 ToScreen(int x, int y, float pixelsPerPoint, int pixelHeight);
  static std::optional<Key> KeyOf(SDL_Keycode key);

 private:
  bool IsPaused() const { return focusLost_ || minimized_; }
  void UpdatePause(World& world);

  bool focusLost_ = false;
  bool minimized_ = false;
  bool paused_ = false;
};

}  // namespace engine::sdl
