#include "engine/sdl/render_system.h"

#include "engine/render/draw_list.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/scene_drawer.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/sprite_atlas.h"
#include "engine/sdl/text_cache.h"

namespace engine::sdl {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Attach(SdlWindow& window, SpriteAtlas& atlas, FontLibrary& fonts) {
  window_ = &window;
  texts_ = std::make_unique<TextCache>(*window.Renderer(), fonts);
  scene_ = std::make_unique<SceneDrawer>(*window.Renderer(), atlas, *texts_);
}

void RenderSystem::Detach() {
  scene_.reset();
  texts_.reset();
  window_ = nullptr;
}

void RenderSystem::OnRender() {
  if (!window_) return;
  const DrawList list = DrawList::Build(World::Current());
  scene_->Draw(list, window_->PixelWidth(), window_->PixelHeight());
  texts_->EndFrame();
}

}  // namespace engine::sdl
