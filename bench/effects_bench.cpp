// The frames of a double rainbow on stage 0004 (9 x 9, no tutorial to hold the tap): the effect's
// swirl and burst, the flood over the whole board with a break burst, a floating score and, for
// the missions' colours, a flying item for every block, then the falls and refills. Each
// benchmark iteration is one frame of it; the wait for the next tap, where two rainbows are put
// side by side and tapped, is stepped outside the timing. Headless, and drawn in full by the
// software renderer offscreen.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "blocks/block_manager.h"
#include "blocks/game_block.h"
#include "board/game_tile.h"
#include "board/tile_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_catalog.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"
#include "turn/logic_manager.h"
#include "turn/stage_manager.h"

#if LUMORA_HAVE_SDL
#include "engine/sdl/render_system.h"
#include "engine/sdl/sdl_app.h"
#include "engine/ui/canvas.h"
#endif

namespace {

using namespace game;

constexpr float kFrame = 1.f / 60.f;

// Stage 0004 in its play scene, with moves and missions that never run out.
struct DoubleRainbowScene {
  DoubleRainbowScene() {
    engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
    PlayLayout::Load();
    engine::Random::InitState(7);
    lumora::RegisterScenes(world);
    PlayState::Of(world).StageNumber = 4;
    world.LoadScene(kGameSceneName);
  }

  bool IsWaiting() const {
    const LogicManager* logic = LogicManager::GetInstance();
    const TileManager* board = TileManager::GetInstance();
    return logic && board && logic->GetStateName() == "WAITUSERINPUT" && !board->ShuffleOn;
  }

  // Steps (untimed) to the next wait, puts two rainbows side by side at the centre and taps one.
  void Tap(const std::function<void()>& frame) {
    for (int i = 0; i < 3600 && !IsWaiting(); ++i) frame();
    StageManager& stage = *StageManager::GetInstance();
    stage.PreMoveCount = 99;
    for (std::size_t i = 0; i < stage.preMissions.size(); ++i) {
      stage.preMissions[i]->count = 9999;
      stage.uiMissionCounts[i] = 9999;
    }
    TileManager& board = *TileManager::GetInstance();
    const CellPosition centre = board.PreViewLeftTop() + CellPosition{4, 4};
    for (const CellPosition at : {centre, centre + CellPosition{1, 0}}) {
      board.GetTileOrNull(at)->NormalBlock()->Setting(EColor::RED, EID::COLOR_BOMB, 1, 0);
    }
    BlockManager::GetInstance()->BlastHintCheck();
    board.ClickBlock(board.GetTileOrNull(centre)->NormalBlock());
    ++taps;
  }

  // The frames from the tap until the board waits again are timed; the rest is not.
  void Run(benchmark::State& state, const std::function<void()>& frame) {
    for (auto _ : state) {
      if (IsWaiting()) {
        state.PauseTiming();
        Tap(frame);
        state.ResumeTiming();
      }
      frame();
      std::size_t live = 0;
      for (const engine::ParticleSystem* p : world.FindObjectsOfType<engine::ParticleSystem>())
        live += p->Particles().size();
      mostParticles = std::max(mostParticles, live);
    }
    state.counters["taps"] = static_cast<double>(taps);
    state.counters["most_particles"] = static_cast<double>(mostParticles);
  }

  engine::LogCapture quiet;  // the result screens that are not in the game yet
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope{store};
  engine::World world;
  int taps = 0;
  std::size_t mostParticles = 0;
};

void BM_HeadlessFrameDuringADoubleRainbow9x9(benchmark::State& state) {
  DoubleRainbowScene scene;
  scene.Run(state, [&] { scene.world.Step(kFrame); });
}
BENCHMARK(BM_HeadlessFrameDuringADoubleRainbow9x9)->Unit(benchmark::kMicrosecond);

#if LUMORA_HAVE_SDL
// Argument 1: the whole frame as the player sees it; 0: the board and its effects alone, the
// HUD's canvases switched off (the HUD is the same in every frame of the play scene).
void BM_RenderFrameDuringADoubleRainbow9x9SoftwareOffscreen(benchmark::State& state) {
  const engine::SpriteCatalog sprites = engine::SpriteCatalog::Load();
  sprites.AddToSpriteLibrary();
  DoubleRainbowScene scene;
  engine::sdl::WindowOptions options;
  options.offscreen = true;
  options.software = true;
  std::string error;
  auto app =
      engine::sdl::SdlApp::Open(scene.world, options, sprites, engine::SoundTable{}, error, [](int width, int height) {
        return static_cast<float>(height) / 2.f / PlayLayout::Current().CameraHalfHeight(9 * 0.8f, width, height);
      });
  if (!app) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  engine::sdl::RenderSystem& render = scene.world.GetSystem<engine::sdl::RenderSystem>();
  const bool hud = state.range(0) != 0;
  scene.Run(state, [&] {
    if (!hud) {
      for (engine::Canvas* canvas : scene.world.FindObjectsOfType<engine::Canvas>()) canvas->SetEnabled(false);
    }
    render.Invalidate();  // every frame drawn in full
    app->RunFrame(kFrame);
  });
}
BENCHMARK(BM_RenderFrameDuringADoubleRainbow9x9SoftwareOffscreen)
    ->ArgName("hud")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
#endif

}  // namespace
