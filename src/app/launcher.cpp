#include "app/launcher.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/auto_stage_run.h"
#include "app/launch_checks.h"
#include "engine/audio/sound_table.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/random.h"
#include "engine/platform/url_opener.h"
#include "engine/render/sprite_catalog.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/encrypted_player_prefs.h"
#include "foundation/loading_image_manager.h"
#include "foundation/play_layout.h"
#include "foundation/play_state.h"
#include "scenes/game_scene.h"
#include "scenes/scene_registry.h"
#include "sdk/ad_mediation.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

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

bool IsHeadless(const LaunchOptions& options) {
  return options.headless || !HasDisplay();
}

// SDL's offscreen video driver asked for in the environment, which draws even a headless run.
bool OffscreenDriverAsked() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::strcmp(driver, "offscreen") == 0;
}

// A window where there is a display; frames drawn offscreen where there is none but they are
// wanted (a screenshot, or SDL_VIDEODRIVER=offscreen).
bool RunDraws(const LaunchOptions& options) {
  return !IsHeadless(options) || !options.screenshot.empty() || OffscreenDriverAsked();
}

}  // namespace

int Refuse(const std::string& message) {
  std::fprintf(stderr, "lumora: %s (see --help)\n", message.c_str());
  return 2;
}

int Stop(const std::string& message) {
  std::fprintf(stderr, "lumora: %s\n", message.c_str());
  return 2;
}

std::variant<LaunchOptions, int> ReadCommandLine(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseLaunchOptions(args);
  if (!parsed.options) return Refuse(parsed.error);
  if (parsed.options->help) {
    std::fputs(LaunchUsage(), stdout);
    return 0;
  }
  return std::move(*parsed.options);
}

bool NeedsWindowBackend(const LaunchOptions& options) {
  // The automatic player never draws, but a screenshot it names is still checked (or refused).
  const bool autoPlay = options.stage && options.autoPlay;
  return !options.screenshot.empty() || (!autoPlay && RunDraws(options));
}

int RunLauncher(const LaunchOptions& options, WindowBackend window) {
  // Every value is checked before anything is written.
  const fs::path assets = options.assetsDir.empty() ? fs::path(LUMORA_DEFAULT_ASSETS) : fs::path(options.assetsDir);
  if (const auto problem = AssetsProblem(assets)) return Refuse(*problem);
  const fs::path dataDir = options.dataDir.empty() ? DefaultDataDir() : fs::path(options.dataDir);

  engine::Resources::SetRoot(assets);
  game::PlayLayout::Load();
  // Sprites and clips by name exist headless too; the window paints and voices them. A run that
  // draws nothing needs only the sizes of the sprites it uses and the lengths of its clips.
  const bool draws = window && RunDraws(options);
  engine::SpriteCatalog sprites;
  engine::SoundTable sounds;
  if (draws) {
    sprites = engine::SpriteCatalog::Load();
    sprites.AddToSpriteLibrary();
    engine::SpriteCatalog::UsePlaceholderForUnknownNames();
    sounds = engine::SoundTable::Load();
    sounds.AddToClipLibrary();
  } else {
    engine::SpriteCatalog::ServeSizesOnDemand();
    engine::SoundTable::ServeLengthsOnDemand();
  }
  engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());

  engine::World world;
  world.SetDraws(draws);
  RegisterScenes(world);
  sdk::AdMediation& ads = world.GetSystem<sdk::AdMediation>();
  ads.behaviour.failLoads = options.ads == AdsMode::Fail;
  ads.behaviour.show = options.ads == AdsMode::Close ? sdk::AdMediationBehaviour::Show::AtOnceClosed
                                                     : sdk::AdMediationBehaviour::Show::AtOnceWatched;
  const std::string scene = options.stage           ? game::kGameSceneName
                            : options.scene.empty() ? FirstSceneName()
                                                    : options.scene;
  if (!world.HasScene(scene)) return Refuse("--scene: there is no scene named " + Shown(scene));
  const bool wantsScreenshot = !options.screenshot.empty();
  if (wantsScreenshot && !window) return Refuse("--screenshot: this build has no window backend (SDL2 was not found)");
  if (wantsScreenshot && !CanWriteFile(options.screenshot)) {
    return Refuse("--screenshot: " + Shown(options.screenshot) +
                  " cannot be written (is its folder there and writable?)");
  }
  // The data folder, with its parents, is made only once every value has passed.
  if (const auto problem = PrepareDataFolder(dataDir)) return Refuse(*problem);

  engine::DataFolder::Set(dataDir);
  engine::SettingsStore settings(dataDir);
  // Progress that cannot be opened, or a check key that cannot be read, stops the start: a run
  // without them would play from nothing and could write over what is stored.
  if (!settings.IsPersistent()) {
    return Stop("the saved progress in " + Shown((dataDir / engine::SettingsStore::kFileName).string()) +
                " cannot be opened (" + settings.OpenProblem() +
                "); it is left as it is: free some disk space or fix the folder's rights, then start again");
  }
  engine::SettingsStore::CurrentScope currentSettings(settings);
  if (!game::EncryptedPlayerPrefs::ReadCheckKey()) {
    return Stop(game::EncryptedPlayerPrefs::CheckKeyProblem() +
                "; it is left as it is: fix its rights, then start again");
  }

  const bool headless = IsHeadless(options);
  engine::UrlOpener::SetRecordOnly(headless);
  constexpr float kFrameTime = 1.f / 60.f;
  long long frameLimit = -1;
  if (options.frames) frameLimit = *options.frames;
  if (options.seconds) {
    // The command line keeps seconds to what whole frames of a 32-bit count can hold.
    frameLimit = std::max(1LL, static_cast<long long>(std::ceil(*options.seconds / kFrameTime - 1e-9)));
  }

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
  // The play scene opened without --stage plays the first stage. In a window it is entered as
  // from its stage button: the curtain opens over the board with a tip picture and the stage's
  // goals follow. Offscreen and headless runs start on the board itself.
  if (scene == game::kGameSceneName) {
    game::PlayState::Of(world).StageNumber = options.stage.value_or(1);
    if (window && !headless && !OffscreenDriverAsked()) {
      auto& crossing = game::LoadingImageManager::Of(world);
      crossing.CallLoadingPopup = true;
      crossing.LoadingImageNumber = engine::Random::Range(0, game::LoadingImageManager::kTipPictures);
    }
  }
  world.LoadScene(scene);
  if (draws) {
    const WindowRun run{options, sprites, sounds, frameLimit, headless || OffscreenDriverAsked()};
    if (const std::optional<int> status = window(world, run)) return *status;
  }
  for (long long frame = 0; (frameLimit < 0 || frame < frameLimit) && !world.QuitRequested(); ++frame) {
    world.Step(kFrameTime);
  }
  world.Quit();
  return 0;
}

}  // namespace lumora
