#include "engine/sdl/render_system.h"

#include "engine/sdl/font_library.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/sprite_atlas.h"

namespace engine::sdl {

void RenderSystem::Attach(SdlWindow& window, SpriteAtlas& atlas, FontLibrary& fonts) {
  window_ = &window;
  atlas_ = &atlas;
  fonts_ = &fonts;
}

void RenderSystem::Detach() {
  window_ = nullptr;
  atlas_ = nullptr;
  fonts_ = nullptr;
}

void RenderSystem::OnRender() {
  if (!window_) return;
  SDL_Renderer* renderer = window_->Renderer();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

}  // namespace engine::sdl
