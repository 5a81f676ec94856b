#pragma once
// The generated atlas: one texture per sprite name of the atlas table, painted at start-up.
// A name the table does not have is drawn as a visible placeholder and logged once.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/atlas_table.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class FontLibrary;

class SpriteAtlas {
 public:
  // `fonts` may be null or without a font: glyphs are then left out.
  SpriteAtlas(SDL_Renderer& renderer, const AtlasTable& table, FontLibrary* fonts);

  // Never null while the renderer works: unknown names get the placeholder.
  SDL_Texture* TextureFor(std::string_view name);
  // A white pixel, for solid fills that are tinted by colour modulation.
  SDL_Texture* White() const { return white_.get(); }
  // A soft white disc, for particles.
  SDL_Texture* Dot() const { return dot_.get(); }

  // The entry's picture with its glyph, as a surface (what the texture is made from).
  static SurfacePtr Paint(const AtlasEntry& entry, FontLibrary* fonts);

 private:
  TexturePtr MakeTexture(const AtlasEntry& entry);

  SDL_Renderer* renderer_;
  FontLibrary* fonts_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  // Looked up for every sprite of every frame: by view, without building a string.
  std::unordered_map<std::string, TexturePtr, NameHash, std::equal_to<>> textures_;
  TexturePtr white_;
  TexturePtr dot_;
};

}  // namespace engine::sdl
