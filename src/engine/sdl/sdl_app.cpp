/*
 * Opens the window with its fonts, atlas and sound, hooks them into the world's systems, and
 * drives the world frame by frame. Run sets the pace and the time step; RunFrame pumps events,
 * steps the world and presents the result if there is something new. The destructor unhooks what
 * Open hooked in.
 */
#include "engine/sdl/sdl_app.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/render_system.h"
#include "engine/sdl/sprite_atlas.h"

namespace engine::sdl {

std::unique_ptr<SdlApp> SdlApp::Open(World& world, const WindowOptions& options, const SpriteCatalog& sprites,
                                     const SoundTable& sounds, std::string& error, const PixelsPerUnit& pixelsPerUnit) {
  std::unique_ptr<SdlApp> app(new SdlApp(world));
  app->window_ = SdlWindow::Open(options, error);
  if (!app->window_) return nullptr;
  Log::Info("sdl: " + std::to_string(app->window_->PixelWidth()) + "x" + std::to_string(app->window_->PixelHeight()) +
            (app->window_->IsOffscreen() ? " offscreen" : " window") + ", renderer " + app->window_->RendererName());
  app->fonts_ = std::make_unique<FontLibrary>();
  const int width = app->window_->PixelWidth();
  const int height = app->window_->PixelHeight();
  app->atlas_ = std::make_unique<SpriteAtlas>(*app->window_->Renderer(), sprites,
                                              pixelsPerUnit ? pixelsPerUnit(width, height) : 100.f);
  Screen::SetResolution(app->window_->PixelWidth(), app->window_->PixelHeight());
  world.GetSystem<RenderSystem>().Attach(*app->window_, *app->atlas_, *app->fonts_);
  // With no audio device this passes on a null backend, the same value the destructor sets.
  world.GetSystem<AudioSystem>().SetBackend(MixerAudio::Open(sounds, app->window_->IsOffscreen()));
  return app;
}

SdlApp::SdlApp(World& world) : world_(world) {}

SdlApp::~SdlApp() {
  // The render system belongs to the world and holds bare pointers to the window and fonts, so it
  // must let go before this app's members are freed.
  if (RenderSystem* render = world_.FindSystem<RenderSystem>()) render->Detach();
  if (AudioSystem* audio = world_.FindSystem<AudioSystem>()) audio->SetBackend(nullptr);
}

void SdlApp::RunFrame(float deltaSeconds, bool last) {
  pump_.Pump(world_, *window_);
  world_.Step(deltaSeconds);
  RenderSystem* render = world_.FindSystem<RenderSystem>();
  // Without a render system nothing tells whether the frame changed, so it counts as drawn; render
  // is therefore not null where Redraw is called.
  bool drawn = !render || render->FrameDrawn();
  // Asked after the step, so a quit requested during this very frame still gets its picture kept.
  if (keepLastFrame_ && (last || world_.QuitRequested())) {
    // After a present the drawable's pixels are undefined: a frame not drawn anew is drawn again.
    if (!drawn) {
      render->Redraw();
      drawn = true;
    }
    if (SurfacePtr frame = window_->ReadPixels()) lastFrame_ = std::move(frame);
  }
  if (drawn) window_->Present();
}

void SdlApp::Run(long long frameLimit, bool fixedFrameTime) {
  constexpr float kFixedFrame = 1.f / 60.f;
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
  double previous = now();
  // A negative limit runs until a quit is requested; a limit of 0 runs no frame.
  for (long long frame = 0; (frameLimit < 0 || frame < frameLimit) && !world_.QuitRequested(); ++frame) {
    const bool last = frameLimit >= 0 && frame + 1 == frameLimit;
    if (fixedFrameTime) {
      // Fixed frames neither wait nor read the clock.
      RunFrame(kFixedFrame, last);
      continue;
    }
    const double wait = pacer_.SecondsToWait(now(), world_.targetFrameRate);
    // SDL_Delay takes whole milliseconds, so 16.67 is cut to 16.
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    // Read again after the wait, so the time step runs from start to start and includes it.
    const double start = now();
    // The first frame has no earlier start to measure from and takes a sixtieth of a second.
    RunFrame(frame == 0 ? kFixedFrame : static_cast<float>(start - previous), last);
    previous = start;
  }
}

}  // namespace engine::sdl
