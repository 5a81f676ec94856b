// One frame in the SDL window: a full 27 x 27 board (a floor tile and a block in every cell,
// about 1,500 sprites) at 540 x 960, drawn and shown.

#if LUMORA_HAVE_SDL

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/sdl/render_system.h"
#include "engine/sdl/sdl_app.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"

namespace {

constexpr int kBoard = 27;
constexpr float kCell = 0.8f;

// The game's own pictures.
engine::SpriteCatalog GameSprites() {
  return engine::SpriteCatalog::Scan(std::string(LUMORA_SOURCE_DIR) + "/assets/sprites");
}

void BuildBoard(engine::World& world) {
  const char* blocks[] = {"NORMAL_RED_1", "NORMAL_BLUE_1", "NORMAL_GREEN_1", "NORMAL_YELLOW_1", "NORMAL_PURPLE_1"};
  engine::GameObject& eye = world.CreateObject("Main Camera");
  eye.transform().SetPosition({0.f, 0.f, -10.f});
  // The board's width fills the screen's width.
  eye.AddComponent<engine::Camera>().orthographicSize = kBoard * kCell * 960.f / 540.f / 2.f;
  auto sprite = [](const char* name) {
    engine::Sprite s;
    s.name = name;
    s.size = {kCell, kCell};
    return std::make_shared<const engine::Sprite>(s);
  };
  for (int y = 0; y < kBoard; ++y) {
    for (int x = 0; x < kBoard; ++x) {
      const engine::Vector3 at{(x - kBoard / 2) * kCell, (kBoard / 2 - y) * kCell, 0.f};
      engine::GameObject& tile = world.CreateObject("tile");
      tile.transform().SetPosition(at);
      tile.AddComponent<engine::SpriteRenderer>().sprite = sprite("Tile_NORMAL");
      engine::GameObject& block = world.CreateObject("block");
      block.transform().SetPosition(at);
      auto& renderer = block.AddComponent<engine::SpriteRenderer>();
      renderer.sprite = sprite(blocks[(x * 7 + y * 3) % 5]);
      renderer.sortingOrder = 10 + 30 * (kBoard - y);
    }
  }
}

// Frames of a board that does not change: `drawn` has each one drawn in full (as when something
// moved), otherwise the frames are the one on screen and are neither drawn nor shown again.
void RenderBoardFrame(benchmark::State& state, bool software, bool drawn = true) {
  engine::World world;
  engine::sdl::WindowOptions options;
  options.offscreen = software;
  options.software = software;
  std::string error;
  auto app = engine::sdl::SdlApp::Open(world, options, GameSprites(), engine::SoundTable{}, error);
  if (!app) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  if (!software && app->Window().IsSoftware()) {
    state.SkipWithError("this machine has no accelerated renderer (no GPU)");
    return;
  }
  BuildBoard(world);
  app->RunFrame(1.f / 60.f);
  engine::sdl::RenderSystem& render = world.GetSystem<engine::sdl::RenderSystem>();
  for (auto _ : state) {
    if (drawn) render.Invalidate();
    app->RunFrame(1.f / 60.f);
  }
  state.counters["sprites"] = static_cast<double>(kBoard * kBoard * 2);
}

void BM_RenderFullBoardSoftwareOffscreen(benchmark::State& state) {
  RenderBoardFrame(state, true);
}
BENCHMARK(BM_RenderFullBoardSoftwareOffscreen)->Unit(benchmark::kMillisecond);

void BM_IdleFrameFullBoardSoftwareOffscreen(benchmark::State& state) {
  RenderBoardFrame(state, true, false);
}
BENCHMARK(BM_IdleFrameFullBoardSoftwareOffscreen)->Unit(benchmark::kMillisecond);

// A stage in the play scene as the game draws it (the board under the HUD), each frame drawn in full.
void RenderPlayScene(benchmark::State& state, int stage) {
  engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
  engine::LogCapture quiet;
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  game::PlayLayout::Load();
  const engine::SpriteCatalog sprites = engine::SpriteCatalog::Load();
  sprites.AddToSpriteLibrary();
  engine::SpriteCatalog::UsePlaceholderForUnknownNames();
  engine::World world;
  lumora::RegisterScenes(world);
  game::PlayState::Of(world).StageNumber = stage;
  world.LoadScene(game::kGameSceneName);
  engine::sdl::WindowOptions options;
  options.offscreen = true;
  options.software = true;
  std::string error;
  auto app = engine::sdl::SdlApp::Open(world, options, sprites, engine::SoundTable{}, error, [](int width, int height) {
    // As the game draws them: at the scale the play scene's camera shows the board.
    return static_cast<float>(height) / 2.f / game::PlayLayout::Current().CameraHalfHeight(9 * 0.8f, width, height);
  });
  if (!app) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  // The board is built and its first blocks have landed.
  for (int i = 0; i < 180; ++i) app->RunFrame(1.f / 60.f);
  engine::sdl::RenderSystem& render = world.GetSystem<engine::sdl::RenderSystem>();
  for (auto _ : state) {
    render.Invalidate();
    app->RunFrame(1.f / 60.f);
  }
  quiet.Clear();
}

// Stage 12: 3 x 3 sub-maps.
void BM_RenderStage12SoftwareOffscreen(benchmark::State& state) {
  RenderPlayScene(state, 12);
}
BENCHMARK(BM_RenderStage12SoftwareOffscreen)->Unit(benchmark::kMillisecond);

// Stage 1: one 9 x 9 board under the HUD's moves, stage, score, bar, stars, goals and boosters.
void BM_RenderPlaySceneWithHudSoftwareOffscreen(benchmark::State& state) {
  RenderPlayScene(state, 1);
}
BENCHMARK(BM_RenderPlaySceneWithHudSoftwareOffscreen)->Unit(benchmark::kMillisecond);

void BM_RenderFullBoardAccelerated(benchmark::State& state) {
  RenderBoardFrame(state, false);
}
BENCHMARK(BM_RenderFullBoardAccelerated)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
