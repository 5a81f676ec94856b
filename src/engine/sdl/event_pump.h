#pragma once
// Turns SDL's events into the engine's: closing the window quits the world, losing focus or
// minimising pauses the application.

#include <SDL.h>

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

  bool IsPaused() const { return focusLost_ || minimized_; }

 private:
  void UpdatePause(World& world);

  bool focusLost_ = false;
  bool minimized_ = false;
  bool paused_ = false;
};

}  // namespace engine::sdl
