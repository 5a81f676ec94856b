#pragma once
// The game's window and its 2D renderer. Where there is no display (or SDL_VIDEODRIVER is
// "offscreen") it opens on SDL's offscreen driver with the software renderer, so frames can
// still be drawn, read back and saved.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool offscreen = false;  // SDL's offscreen driver, nothing shown
  bool software = false;   // SDL's software renderer even where an accelerated one exists
  std::string title = "Lumora";
};

class SdlWindow {
 public:
  // Nullptr and `error` set when SDL cannot open the window or its renderer.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Window() const { return window_.get(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  bool IsOffscreen() const { return offscreen_; }
  bool IsSoftware() const { return software_; }
  const std::string& RendererName() const { return rendererName_; }

  // The drawable size in pixels (larger than the window's size on a high-density display).
  int PixelWidth() const;
  int PixelHeight() const;
  // Drawable pixels per window coordinate (mouse events come in window coordinates).
  float PixelsPerPoint() const;

  // The pixels drawn so far this frame (call before Present).
  SurfacePtr ReadPixels() const;
  void Present() const { SDL_RenderPresent(renderer_.get()); }

 private:
  SdlWindow() = default;

  WindowPtr window_;
  RendererPtr renderer_;
  bool offscreen_ = false;
  bool software_ = false;
  bool videoStarted_ = false;
  std::string rendererName_;
};

// Writes the surface as a PNG; false (and a log line naming the file) when it cannot.
bool SavePng(SDL_Surface& surface, const std::filesystem::path& file);

// SDL_VIDEODRIVER asks for the offscreen driver (frames are drawn even with a display).
bool VideoDriverIsOffscreen();

}  // namespace engine::sdl
