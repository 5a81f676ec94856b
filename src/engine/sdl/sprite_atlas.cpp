#include "engine/sdl/sprite_atlas.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/sdl_color.h"
#include "engine/sdl/shape_painter.h"

namespace engine::sdl {
SpriteAtlas::SpriteAtlas(SDL_Renderer& renderer, const AtlasTable& table, FontLibrary* fonts)
    : renderer_(&renderer), fonts_(fonts) {
  for (const AtlasEntry& entry : table.Entries()) textures_[entry.name] = MakeTexture(entry);
  SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (white) {
    *static_cast<Uint32*>(white->pixels) = 0xFFFFFFFFu;
    white_.reset(SDL_CreateTextureFromSurface(renderer_, white.get()));
    if (white_) SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
  AtlasEntry dot;
  dot.name = "particle dot";
  dot.shape = AtlasShape::Circle;
  dot.fill = dot.edge = Color::White();
  dot.width = dot.height = 32;
  dot_ = MakeTexture(dot);
}

SurfacePtr SpriteAtlas::Paint(const AtlasEntry& entry, FontLibrary* fonts) {
  SurfacePtr surface = PaintShape(entry);
  if (!surface || entry.glyph.empty() || !fonts) return surface;
  TTF_Font* font = fonts->FontOrNull(static_cast<int>(static_cast<float>(entry.height) * 0.55f));
  if (!font) return surface;
  SurfacePtr glyph(TTF_RenderUTF8_Blended(font, entry.glyph.c_str(), ToSdl(entry.glyphColor)));
  if (!glyph) return surface;
  // Centred, and shrunk to fit when the glyph text is wider than the picture.
  SDL_Rect target{0, 0, glyph->w, glyph->h};
  const int maxWidth = entry.width * 9 / 10;
  if (target.w > maxWidth) {
    target.h = target.h * maxWidth / target.w;
    target.w = maxWidth;
  }
  target.x = (entry.width - target.w) / 2;
  target.y = (entry.height - target.h) / 2;
  SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitScaled(glyph.get(), nullptr, surface.get(), &target);
  return surface;
}

TexturePtr SpriteAtlas::MakeTexture(const AtlasEntry& entry) {
  SurfacePtr surface = Paint(entry, fonts_);
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Error("atlas: cannot make the texture of '" + entry.name + "': " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* SpriteAtlas::TextureFor(std::string_view name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second.get();
  const std::string key(name);
  Log::Warning("atlas: no atlas entry for the sprite '" + key + "'; it draws as the placeholder");
  TexturePtr& slot = textures_[key];
  slot = MakeTexture(AtlasTable::Placeholder(key));
  return slot.get();
}

}  // namespace engine::sdl
