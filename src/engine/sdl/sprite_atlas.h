#pragma once
// The drawn atlas: one texture per picture of the sprite catalog, drawn from its SVG at start-up
// at the screen's scale (SDL2_image's SVG loader). A name without a picture draws as the
// placeholder, a magenta square with a question mark (the catalog logged the name).

#include <string>
#include <string_view>

#include "engine/core/by_name.h"
#include "engine/render/sprite_catalog.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class SpriteAtlas {
 public:
  // Pictures are drawn at `pixelsPerUnit` pixels per scene unit (the files' own size is 100).
  SpriteAtlas(SDL_Renderer& renderer, const SpriteCatalog& catalog, float pixelsPerUnit);

  // Never null while the renderer works: names without a picture get the placeholder.
  SDL_Texture* TextureFor(std::string_view name);
  // A white pixel, for solid fills that are tinted by colour modulation.
  SDL_Texture* White() const { return white_.get(); }
  // A soft white disc, for particles.
  SDL_Texture* Dot() const { return dot_.get(); }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  // An SVG drawn into a new surface of `width` x `height` pixels, or null (logged under `name`).
  static SurfacePtr Draw(std::string_view svg, int width, int height, std::string_view name);
  // The size in pixels a picture of `pixels` (at 100 per unit) is drawn at.
  static SDL_Point DrawnSize(Vector2 pixels, float pixelsPerUnit);

 private:
  TexturePtr MakeTexture(std::string_view svg, Vector2 pixels, std::string_view name);

  SDL_Renderer* renderer_;
  float pixelsPerUnit_;
  // Looked up for every sprite of every frame: by view, without building a string.
  ByName<TexturePtr> textures_;
  TexturePtr placeholder_;
  TexturePtr white_;
  TexturePtr dot_;
};

// A picture drawn within a pixel of the size it was painted at is drawn at that size: the software
// renderer then copies it as it is, several times faster than it stretches it, and nobody sees
// the part of a pixel. Other sizes are left as they are.
void SnapToTexture(SDL_Texture* texture, float& width, float& height);

}  // namespace engine::sdl
