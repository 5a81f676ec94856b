#include "engine/sdl/event_pump.h"

#include "engine/core/world.h"
#include "engine/sdl/sdl_window.h"

namespace engine::sdl {

void EventPump::Pump(World& world, const SdlWindow& window) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Apply(event, world, window);
}

void EventPump::Apply(const SDL_Event& event, World& world, const SdlWindow& window) {
  (void)window;
  switch (event.type) {
    case SDL_QUIT:
      world.Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
        default: break;
      }
      UpdatePause(world);
      break;
    default:
      break;
  }
}

void EventPump::UpdatePause(World& world) {
  // The game hears of a change once, not of every event that repeats the state.
  if (IsPaused() == paused_) return;
  paused_ = IsPaused();
  world.SetApplicationPause(paused_);
}

}  // namespace engine::sdl
