// `lumora-window`: the launcher with the SDL backend, which `lumora` hands a run that draws.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/launch_checks.h"
#include "app/launcher.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sdl/sdl_app.h"
#include "engine/sdl/sdl_window.h"
#include "foundation/play_layout.h"
#include "sdk/ad_mediation.h"

namespace {

std::optional<int> RunInWindow(engine::World& world, const lumora::WindowRun& run) {
  const bool wantsScreenshot = !run.options.screenshot.empty();
  engine::sdl::WindowOptions window;
  window.width = run.options.windowWidth;
  window.height = run.options.windowHeight;
  window.offscreen = run.offscreen;
  std::string error;
  std::unique_ptr<engine::sdl::SdlApp> app =
      engine::sdl::SdlApp::Open(world, window, run.sprites, run.sounds, error, [](int width, int height) {
        // The sprites are drawn at the size the play scene's camera shows them.
        constexpr float kBoardWindowSide = 9 * 0.8f;
        const float halfHeight = game::PlayLayout::Current().CameraHalfHeight(kBoardWindowSide, width, height);
        return static_cast<float>(height) / (2.f * halfHeight);
      });
  if (!app) {
    if (wantsScreenshot) {
      std::fprintf(stderr, "lumora: %s; no screenshot can be taken\n", error.c_str());
      return 1;
    }
    engine::Log::Error("lumora: " + error + "; running headless instead");
    return std::nullopt;
  }
  // Drawn frames show each ad on its panel, where the player watches and closes it.
  world.GetSystem<sdk::AdMediation>().behaviour.show = sdk::AdMediationBehaviour::Show::Panel;
  app->SetKeepLastFrame(wantsScreenshot);
  app->Run(run.frameLimit, run.offscreen);
  world.Quit();
  if (wantsScreenshot) {
    SDL_Surface* frame = app->LastFrameOrNull();
    if (!frame || !engine::sdl::SavePng(*frame, run.options.screenshot)) {
      std::fprintf(stderr, "lumora: no screenshot was written to %s\n", lumora::Shown(run.options.screenshot).c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::variant<lumora::LaunchOptions, int> read = lumora::ReadCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&read)) return *status;
  return lumora::RunLauncher(std::get<lumora::LaunchOptions>(read), &RunInWindow);
}
