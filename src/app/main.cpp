// The launcher: reads the command line, prepares the folders and runs the world's frames.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/auto_stage_run.h"
#include "app/launch_options.h"
#include "engine/audio/sound_table.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/random.h"
#include "engine/platform/url_opener.h"
#include "engine/render/atlas_table.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_layout.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"
#include "sdk/ad_mediation.h"
#include "turn/stage_manager.h"

#if LUMORA_HAVE_SDL
#include "engine/sdl/sdl_app.h"
#include "engine/sdl/sdl_window.h"
#include "foundation/play_state.h"
#endif

namespace {

namespace fs = std::filesystem;

int Refuse(const std::string& message) {
  std::fprintf(stderr, "lumora: %s (see --help)\n", message.c_str());
  return 2;
}

bool IsUsableFolder(const fs::path& path, int mode) {
  std::error_code ec;
  return fs::is_directory(path, ec) && ::access(path.c_str(), mode) == 0;
}

fs::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "lumora";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/lumora";
  return fs::current_path() / "lumora-data";
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// The screenshot's folder must exist and be writable before the run starts, not after it.
bool CanWriteFile(const fs::path& file) {
  std::error_code ec;
  if (fs::is_directory(file, ec)) return false;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return IsUsableFolder(folder, W_OK | X_OK);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  lumora::ParseResult parsed = lumora::ParseLaunchOptions(args);
  if (!parsed.options) return Refuse(parsed.error);
  const lumora::LaunchOptions& options = *parsed.options;
  if (options.help) {
    std::fputs(lumora::LaunchUsage(), stdout);
    return 0;
  }

  // Every value is checked before anything is written.
  const fs::path assets = options.assetsDir.empty() ? fs::path(LUMORA_DEFAULT_ASSETS) : fs::path(options.assetsDir);
  if (!IsUsableFolder(assets, R_OK | X_OK))
    return Refuse("--assets: '" + assets.string() + "' is not a readable folder");
  const bool customData = !options.dataDir.empty();
  const fs::path dataDir = customData ? fs::path(options.dataDir) : DefaultDataDir();
  if (customData && !IsUsableFolder(dataDir, R_OK | W_OK | X_OK)) {
    return Refuse("--data-dir: '" + dataDir.string() + "' is not a folder that can be read and written");
  }

  engine::Resources::SetRoot(assets);
  game::PlayLayout::Load();
  // Sprites and clips by name exist headless too; the window paints and voices them.
  const engine::AtlasTable atlas = engine::AtlasTable::Load();
  atlas.AddToSpriteLibrary();
  const engine::SoundTable sounds = engine::SoundTable::Load();
  sounds.AddToClipLibrary();
  engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());

  engine::World world;
  lumora::RegisterScenes(world);
  sdk::AdMediation& ads = world.GetSystem<sdk::AdMediation>();
  ads.behaviour.failLoads = options.ads == lumora::AdsMode::Fail;
  ads.behaviour.show = options.ads == lumora::AdsMode::Close ? sdk::AdMediationBehaviour::Show::AtOnceClosed
                                                             : sdk::AdMediationBehaviour::Show::AtOnceWatched;
  const std::string scene = options.stage           ? game::kGameSceneName
                            : options.scene.empty() ? lumora::FirstSceneName()
                                                    : options.scene;
  if (!world.HasScene(scene)) return Refuse("--scene: there is no scene named '" + scene + "'");
  const bool wantsScreenshot = !options.screenshot.empty();
#if LUMORA_HAVE_SDL
  if (wantsScreenshot && !CanWriteFile(options.screenshot)) {
    return Refuse("--screenshot: '" + options.screenshot + "' cannot be written (is its folder there and writable?)");
  }
#else
  if (wantsScreenshot) return Refuse("--screenshot: this build has no window backend (SDL2 was not found)");
#endif

  if (!customData) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return Refuse("cannot create the data folder '" + dataDir.string() + "': " + ec.message());
  }

  engine::DataFolder::Set(dataDir);
  engine::SettingsStore settings(dataDir);
  engine::SettingsStore::CurrentScope currentSettings(settings);

  const bool headless = options.headless || !HasDisplay();
  engine::UrlOpener::SetRecordOnly(headless);
  constexpr float kFrameTime = 1.f / 60.f;
  long long frameLimit = -1;
  if (options.frames) frameLimit = *options.frames;
  if (options.seconds) frameLimit = static_cast<long long>(std::ceil(*options.seconds / kFrameTime - 1e-9));

  if (options.stage && options.autoPlay) {
    // An hour of play at the most: a stage whose loop never settles still ends the run.
    constexpr long long kAutoFrameLimit = 60LL * 60 * 60;
    const game::StageRunResult result =
        game::PlayStageAutomatically(world, scene, *options.stage, frameLimit < 0 ? kAutoFrameLimit : frameLimit);
    std::printf("%s\n", game::FormatStageResult(result).c_str());
    world.Quit();
    if (!result.ended) {
      std::fprintf(stderr, "lumora: stage %d did not end within %lld frames\n", *options.stage, result.frames);
      return 1;
    }
    return 0;
  }
  // The play scene opened without --stage plays the first stage.
  if (scene == game::kGameSceneName) game::PlayState::Of(world).StageNumber = options.stage.value_or(1);
  world.LoadScene(scene);
#if LUMORA_HAVE_SDL
  // A window where there is a display; frames drawn offscreen where there is none but they are
  // wanted (a screenshot, or SDL_VIDEODRIVER=offscreen); otherwise the plain headless loop.
  const bool offscreen = headless || engine::sdl::VideoDriverIsOffscreen();
  if (!offscreen || wantsScreenshot || engine::sdl::VideoDriverIsOffscreen()) {
    engine::sdl::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.offscreen = offscreen;
    std::string error;
    std::unique_ptr<engine::sdl::SdlApp> app = engine::sdl::SdlApp::Open(world, window, atlas, sounds, error);
    if (app) {
      // Drawn frames show each ad on its panel, where the player watches and closes it.
      ads.behaviour.show = sdk::AdMediationBehaviour::Show::Panel;
      app->SetKeepLastFrame(wantsScreenshot);
      app->Run(frameLimit, offscreen);
      world.Quit();
      if (wantsScreenshot) {
        SDL_Surface* frame = app->LastFrameOrNull();
        if (!frame || !engine::sdl::SavePng(*frame, options.screenshot)) {
          std::fprintf(stderr, "lumora: no screenshot was written to '%s'\n", options.screenshot.c_str());
          return 1;
        }
      }
      return 0;
    }
    if (wantsScreenshot) {
      std::fprintf(stderr, "lumora: %s; no screenshot can be taken\n", error.c_str());
      return 1;
    }
    engine::Log::Error("lumora: " + error + "; running headless instead");
  }
#endif
  for (long long frame = 0; (frameLimit < 0 || frame < frameLimit) && !world.QuitRequested(); ++frame) {
    world.Step(kFrameTime);
  }
  world.Quit();
  return 0;
}
