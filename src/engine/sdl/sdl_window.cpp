/*
 * Starts SDL video, then the window, then its renderer, each needing the one before. The first
 * failure puts SDL's message in `error` and returns null, and the half-built object's destructor
 * undoes what was started. An accelerated renderer that cannot be made is only a warning, because
 * the software one is tried next. Once open, ReadPixels copies the frame into a surface that
 * SavePng can write.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->offscreen_ = options.offscreen;
  // The hint only matters before the video subsystem starts; SDL_VIDEODRIVER still wins.
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Set only once the subsystem has started: the destructor runs on every early return and must
  // not quit video that this window never started.
  window->videoStarted_ = true;
  // The environment can pick the offscreen driver without the option, so the flag follows the
  // driver in use; the hidden window and the software renderer below depend on it.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "offscreen") == 0) {
    window->offscreen_ = true;
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (window->offscreen_) flags |= SDL_WINDOW_HIDDEN;
  window->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, flags));
  if (!window->window_) {
    error = std::string("cannot open a ") + std::to_string(options.width) + "x" + std::to_string(options.height) +
            " window: " + SDL_GetError();
    return nullptr;
  }

  // Offscreen frames are for looking at pixels: the software renderer gives the same ones everywhere.
  // SDL_RENDER_DRIVER=software asks for it as well.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool wantSoftware =
      options.software || window->offscreen_ || (driver && SDL_strcasecmp(driver, "software") == 0);
  if (!wantSoftware) {
    window->renderer_.reset(SDL_CreateRenderer(window->window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!window->renderer_) {
      Log::Warning(std::string("sdl: no accelerated renderer (") + SDL_GetError() + "), using the software one");
    }
  }
  // Reached when software was wanted and also when the accelerated attempt left the pointer empty.
  if (!window->renderer_) {
    // The software renderer draws into the window's own pixels. Without this hint SDL would show
    // them through a GL renderer, remaking the window it has just opened for GL on the way.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window->renderer_.reset(SDL_CreateRenderer(window->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!window->renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window->renderer_.get(), &info);
  window->rendererName_ = info.name ? info.name : "unknown";
  // Taken from the renderer that was really made, since the fallback can differ from what was
  // wanted.
  window->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(window->renderer_.get(), SDL_BLENDMODE_BLEND);
  return window;
}

SdlWindow::~SdlWindow() {
  // Members would otherwise be destroyed after this body, when video has already quit; the
  // renderer goes first because it belongs to the window.
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  QuitSdlIfUnused();
}

int SdlWindow::PixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int SdlWindow::PixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

// A window 540 wide with 1080 pixels of output gives 2; a width of zero gives 1 instead of a
// division by zero.
float SdlWindow::PixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return w > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(w) : 1.f;
}

SurfacePtr SdlWindow::ReadPixels() const {
  const int w = PixelWidth();
  const int h = PixelHeight();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    Log::Error(std::string("sdl: cannot read the frame's pixels: ") + SDL_GetError());
    return nullptr;
  }
  return surface;
}

bool SavePng(SDL_Surface& surface, const std::filesystem::path& file) {
  if (IMG_SavePNG(&surface, file.c_str()) != 0) {
    Log::Error("sdl: cannot write the screenshot '" + file.string() + "': " + IMG_GetError());
    return false;
  }
  return true;
}

// Reads the environment itself, so it can be asked before SDL video starts; a driver chosen by
// hint is not seen here.
bool VideoDriverIsOffscreen() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::strcmp(driver, "offscreen") == 0;
}

}  // namespace engine::sdl
