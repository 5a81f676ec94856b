#include "engine/sdl/text_cache.h"

#include "engine/sdl/font_library.h"

namespace engine::sdl {

TextCache::Line TextCache::Get(std::string_view text, int pixelSize) {
  if (text.empty()) return {};
  std::string key = std::to_string(pixelSize);
  key += '\n';
  key += text;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    if (TTF_Font* font = fonts_->FontOrNull(pixelSize)) {
      const std::string line(text);
      SurfacePtr surface(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
      if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      }
    }
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.used = true;
  return Line{it->second.texture.get(), it->second.width, it->second.height};
}

int TextCache::LineHeight(int pixelSize) {
  TTF_Font* font = fonts_->FontOrNull(pixelSize);
  return font ? TTF_FontLineSkip(font) : 0;
}

void TextCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      it = entries_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine::sdl
