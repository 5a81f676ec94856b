#include "engine/sdl/render_system.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/sdl/font_library.h"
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
  texts_ = std::make_unique<TextCache>(*window.Renderer(), fonts);
  scene_ = std::make_unique<SceneDrawer>(*window.Renderer(), atlas, *texts_);
  ui_ = std::make_unique<UiDrawer>(*window.Renderer(), atlas, *texts_, fonts);
  fonts_ = &fonts;
  // Best fit and layout ask the real font what a text measures, as drawing lays it out.
  previousMeasurer_ = Text::SetMeasurer([this](const TextMeasureRequest& request) {
    TTF_Font* font = fonts_ ? fonts_->FontOrNull(request.fontSize) : nullptr;
    if (!font) return Vector2{};
    const int wrap = static_cast<int>(std::floor(request.wrapWidth));
    return MeasureLines(font, LayoutLines(font, request.text, wrap), request.lineSpacing);
  });
}

void RenderSystem::Detach() {
  if (window_) Text::SetMeasurer(std::move(previousMeasurer_));
  fonts_ = nullptr;
  ui_.reset();
  scene_.reset();
  texts_.reset();
  window_ = nullptr;
}

void RenderSystem::OnRender() {
  if (!window_) return;
  const DrawList list = DrawList::Build(World::Current());
  scene_->Draw(list, window_->PixelWidth(), window_->PixelHeight());
  ui_->Draw(World::Current(), window_->PixelWidth(), window_->PixelHeight());
  texts_->EndFrame();
}

}  // namespace engine::sdl
