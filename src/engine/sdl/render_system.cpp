/*
 * Records the current world as one frame and hands it to the window's renderer. Attach makes the
 * recorder first, since the text cache and both drawers are built on it. OnRender then records the
 * scene, the interface and the items above it, in that order, so later ones cover earlier ones.
 */
#include "engine/sdl/render_system.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/frame_recorder.h"
#include "engine/sdl/scene_drawer.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/sprite_atlas.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/text_layout.h"
#include "engine/sdl/ui_drawer.h"

namespace engine::sdl {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() {
  Detach();
}

void RenderSystem::Attach(SdlWindow& window, SpriteAtlas& atlas, FontLibrary& fonts) {
  window_ = &window;
  recorder_ = std::make_unique<FrameRecorder>();
  texts_ = std::make_unique<TextCache>(*window.Renderer(), *recorder_, fonts);
  scene_ = std::make_unique<SceneDrawer>(*recorder_, atlas, *texts_);
  ui_ = std::make_unique<UiDrawer>(*recorder_, atlas, *texts_, fonts);
  fonts_ = &fonts;
  // Best fit and layout ask the real font what a text measures, as drawing lays it out.
  previousMeasurer_ = Text::SetMeasurer([this](const TextMeasureRequest& request) {
    TTF_Font* font = fonts_ ? fonts_->FontOrNull(request.fontSize) : nullptr;
    if (!font) return Vector2{};
    // Rounded down, so a wrap width of 99.7 is measured as 99.
    const int wrap = static_cast<int>(std::floor(request.wrapWidth));
    return MeasureLines(font, LayoutLines(font, request.text, wrap), request.lineSpacing);
  });
}

void RenderSystem::Detach() {
  // window_ tells whether Attach has run. Without the check, the destructor after an earlier
  // Detach would replace the measurer in use with a moved-from one.
  if (window_) Text::SetMeasurer(std::move(previousMeasurer_));
  fonts_ = nullptr;
  // Users go before what they were built on: drawers, then text cache, then recorder.
  ui_.reset();
  scene_.reset();
  texts_.reset();
  recorder_.reset();
  frameDrawn_ = false;
  window_ = nullptr;
}

void RenderSystem::OnRender() {
  frameDrawn_ = false;
  if (!window_) return;
  const int width = window_->PixelWidth();
  const int height = window_->PixelHeight();
  const DrawList list = DrawList::Build(World::Current());
  recorder_->Begin();
  scene_->Draw(list, width, height);
  ui_->Draw(World::Current(), width, height);
  scene_->DrawAboveInterface(list, width, height);
  // What the calls alone do not tell: the drawable's size, and text textures made anew (this
  // frame's too, so the key is taken after drawing).
  const std::uint64_t key =
      static_cast<std::uint64_t>(width) << 48 ^ static_cast<std::uint64_t>(height) << 32 ^ texts_->TexturesMade();
  // In the key the height starts at bit 32 and the width at bit 48, so sizes below 65536 do not
  // run into each other.
  frameDrawn_ = recorder_->DrawIfChanged(*window_->Renderer(), key);
  texts_->EndFrame();
}

void RenderSystem::Redraw() {
  if (!window_) return;
  recorder_->Redraw(*window_->Renderer());
  frameDrawn_ = true;
}

void RenderSystem::Invalidate() {
  if (recorder_) recorder_->Invalidate();
}

}  // namespace engine::sdl
