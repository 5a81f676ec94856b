// Start-up cost of the pictures: reading every SVG file of assets/sprites and drawing the whole
// atlas at the scale of a 540 x 960 window (72 pixels per scene unit), on the software renderer.

#if LUMORA_HAVE_SDL

#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/sprite_catalog.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/sprite_atlas.h"

namespace {

constexpr float kPixelsPerUnitAt540x960 = 72.f;

std::string SpriteFolder() {
  return std::string(LUMORA_SOURCE_DIR) + "/assets/sprites";
}

void BM_SpriteCatalogScan(benchmark::State& state) {
  std::size_t files = 0;
  for (auto _ : state) {
    const engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(SpriteFolder());
    files = catalog.Files().size();
    benchmark::DoNotOptimize(files);
  }
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_SpriteCatalogScan)->Unit(benchmark::kMillisecond);

// What the launcher does before the first frame: scan the files, then draw each into its texture.
void BM_SpriteAtlasFromSvgAt540x960(benchmark::State& state) {
  engine::sdl::WindowOptions options;
  options.offscreen = true;
  options.software = true;
  std::string error;
  auto window = engine::sdl::SdlWindow::Open(options, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  std::size_t files = 0;
  for (auto _ : state) {
    const engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(SpriteFolder());
    engine::sdl::SpriteAtlas atlas(*window->Renderer(), catalog, kPixelsPerUnitAt540x960);
    files = catalog.Files().size();
    benchmark::DoNotOptimize(atlas.TextureFor("NORMAL_RED_1"));
  }
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_SpriteAtlasFromSvgAt540x960)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
