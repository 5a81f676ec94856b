#pragma once
// A world with an offscreen SDL app of a small size, for tests that look at rendered pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/sdl/sdl_app.h"

namespace engine::sdl::testing {

// Pictures that are solid squares of one colour each ({name, "#rrggbb"}), so that a pixel
// reads as exactly one colour.
inline SpriteCatalog SolidSquares(const std::vector<std::pair<std::string, std::string>>& colours) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [name, fill] : colours) {
    texts.emplace_back(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"><rect width="80" )"
                             R"(height="80" fill=")" +
                                 fill + R"("/></svg>)");
  }
  return SpriteCatalog::FromTexts(texts);
}

struct OffscreenApp {
  // Pictures are drawn at `pixelsPerUnit` (0: the files' own 100).
  explicit OffscreenApp(int width = 120, int height = 160, const SpriteCatalog& sprites = {},
                        const SoundTable& sounds = {}, float pixelsPerUnit = 0.f) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    std::string error;
    SdlApp::PixelsPerUnit scale;
    if (pixelsPerUnit > 0.f) scale = [pixelsPerUnit](int, int) { return pixelsPerUnit; };
    app = SdlApp::Open(world, options, sprites, sounds, error, scale);
    EXPECT_NE(app, nullptr) << error;
    if (app) app->SetKeepLastFrame(true);
  }

  // One frame, whose pixels are kept for Pixel.
  void Frame() { app->RunFrame(1.f / 60.f, /*last=*/true); }

  // ARGB of the last frame at a pixel, counted from the top left as SDL does.
  std::uint32_t Pixel(int x, int y) const {
    SDL_Surface* frame = app->LastFrameOrNull();
    if (!frame) return 0;
    return static_cast<const std::uint32_t*>(frame->pixels)[y * (frame->pitch / 4) + x] | 0xFF000000u;
  }

  World world;
  std::unique_ptr<SdlApp> app;
};

}  // namespace engine::sdl::testing
