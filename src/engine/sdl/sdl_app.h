#pragma once
// The game in a window: owns the window, fonts and drawn atlas, feeds SDL's events to the
// world, steps it at its target frame rate and shows each frame. The world draws itself through
// the render system in its render phase.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/sound_table.h"
#include "engine/render/sprite_catalog.h"
#include "engine/sdl/event_pump.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/sdl_window.h"

namespace engine {
class World;
}

namespace engine::sdl {

class FontLibrary;
class SpriteAtlas;

class SdlApp {
 public:
  // How many screen pixels a scene unit takes on a window of the given size.
  using PixelsPerUnit = std::function<float(int width, int height)>;

  // Nullptr and `error` set when the window cannot be opened. The atlas is drawn from
  // `sprites` at `pixelsPerUnit` of the window (without one, at the files' own size) and the
  // sounds made from `sounds`; without an audio device the game runs silent.
  static std::unique_ptr<SdlApp> Open(World& world, const WindowOptions& options, const SpriteCatalog& sprites,
                                      const SoundTable& sounds, std::string& error,
                                      const PixelsPerUnit& pixelsPerUnit = nullptr);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // One frame: events, the world's step (which draws), then the frame is shown unless it is the
  // one on screen already. `last` (or the world quitting) marks the frame a screenshot keeps.
  void RunFrame(float deltaSeconds, bool last = false);
  // Frames until `frameLimit` (negative: none) or until the world quits. With a fixed frame
  // time every frame is 1/60 s of game time and runs as fast as the machine allows; otherwise
  // frames follow the world's target frame rate and last as long as they really take.
  void Run(long long frameLimit, bool fixedFrameTime);

  // Keeps a copy of the last frame's pixels (for a screenshot), read back once.
  void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
  SDL_Surface* LastFrameOrNull() const { return lastFrame_.get(); }

  SdlWindow& Window() { return *window_; }

 private:
  explicit SdlApp(World& world);

  World& world_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<SpriteAtlas> atlas_;
  EventPump pump_;
  FramePacer pacer_;
  bool keepLastFrame_ = false;
  SurfacePtr lastFrame_;
};

}  // namespace engine::sdl
