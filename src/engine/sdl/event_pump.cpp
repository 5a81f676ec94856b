/*
 * Drains SDL's event queue and hands each event to the part of the world it concerns: the input
 * system, the screen size, the renderer or the application's pause state. Pump takes the events in
 * queue order and Apply handles one at a time, with ToScreen and KeyOf as stateless conversions.
 * The only state kept between events is the pair of window flags and the pause last reported,
 * which UpdatePause reconciles after each window event.
 */
#include "engine/sdl/event_pump.h"

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/sdl/render_system.h"
#include "engine/sdl/sdl_window.h"

namespace engine::sdl {

void EventPump::Pump(World& world, const SdlWindow& window) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Apply(event, world, window);
}

// With 2 pixels per point and a height of 600, point (10, 20) becomes (10.5 * 2, 600 - 20.5 * 2) =
// (21, 559). The half is added before scaling, so it is half a point.
Vector2 EventPump::ToScreen(int x, int y, float pixelsPerPoint, int pixelHeight) {
  return Vector2{(static_cast<float>(x) + 0.5f) * pixelsPerPoint,
                 static_cast<float>(pixelHeight) - (static_cast<float>(y) + 0.5f) * pixelsPerPoint};
}

std::optional<Key> EventPump::KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      // Other keys, letters among them, are dropped here; typed characters arrive as SDL_TEXTINPUT
      // instead.
      return std::nullopt;
  }
}

void EventPump::Apply(const SDL_Event& event, World& world, const SdlWindow& window) {
  InputSystem& input = world.GetSystem<InputSystem>();
  auto pointer = [&](PointerPhase phase, int x, int y) {
    input.PushPointer(PointerEvent{phase, ToScreen(x, y, window.PixelsPerPoint(), window.PixelHeight())});
  };
  switch (event.type) {
    case SDL_QUIT:
      world.Quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pointer(PointerPhase::Down, event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) pointer(PointerPhase::Up, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      // Motion is passed on whether or not a button is held.
      pointer(PointerPhase::Move, event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The event's repeat flag is not looked at, so a held key pushes further presses.
      if (auto key = KeyOf(event.key.keysym.sym)) input.PushKey(*key, event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      input.PushText(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Focus and minimising are tracked apart because either alone pauses: a window restored
          // without focus stays paused until focus returns.
          focusLost_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focusLost_ = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimized_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The size comes from the window in pixels, since SDL's event carries it in window
          // coordinates, which differ on a high-density display.
          Screen::SetResolution(window.PixelWidth(), window.PixelHeight());
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // Uncovered: what the window showed may be gone, so the next frame is drawn in full.
          if (RenderSystem* render = world.FindSystem<RenderSystem>()) render->Invalidate();
          break;
        default:
          break;
      }
      // Runs after all window events, including those that touch neither flag; UpdatePause filters
      // out the ones without a change.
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
