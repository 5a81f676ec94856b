/*
 * Draws the catalog's SVGs once into textures at the screen's scale and then serves them by name.
 * The constructor sends each picture, the placeholder and the particle dot through MakeTexture,
 * which sizes with DrawnSize, rasterises with Draw and uploads the result. A picture that fails
 * stays in the map as an empty entry, and TextureFor answers such entries with the placeholder.
 * SnapToTexture adjusts a drawing size to a texture's real one.
 */
#include "engine/sdl/sprite_atlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// What a sprite without a picture looks like.
constexpr std::string_view kPlaceholderSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">)svg"
    R"svg(<rect x="2" y="2" width="76" height="76" fill="#ff00ff" stroke="#000000" stroke-width="4"/>)svg"
    R"svg(<path d="M27,30 a13,13 0 1 1 19,11 q-6,4 -6,11 v4" fill="none" stroke="#000000" stroke-width="8"/>)svg"
    R"svg(<circle cx="40" cy="66" r="5" fill="#000000"/></svg>)svg";

// White out to 0.6 of the radius, then fading to clear at the rim; being white, it takes any tint
// by colour modulation.
constexpr std::string_view kDotSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)svg"
    R"svg(<defs><radialGradient id="d" gradientUnits="userSpaceOnUse" cx="16" cy="16" r="16">)svg"
    R"svg(<stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#ffffff"/>)svg"
    R"svg(<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>)svg"
    R"svg(<circle cx="16" cy="16" r="16" fill="url(#d)"/></svg>)svg";

}  // namespace

// A scale of zero or less falls back to 100, the files' own size, which also keeps the dot's
// division valid.
SpriteAtlas::SpriteAtlas(SDL_Renderer& renderer, const SpriteCatalog& catalog, float pixelsPerUnit)
    : renderer_(&renderer), pixelsPerUnit_(pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f) {
  for (const SpriteFile& file : catalog.Files()) textures_[file.name] = MakeTexture(file.svg, file.pixels, file.name);
  placeholder_ = MakeTexture(kPlaceholderSvg, {80.f, 80.f}, "the placeholder");
  SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (white) {
    *static_cast<Uint32*>(white->pixels) = 0xFFFFFFFFu;
    white_.reset(SDL_CreateTextureFromSurface(renderer_, white.get()));
    if (white_) SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
  // Particles are small: the dot keeps one size whatever the screen.
  const float dotScale = 100.f / pixelsPerUnit_;
  // DrawnSize multiplies by the scale this divides by: at 200 per unit, 32 becomes 16 and then 32
  // again.
  dot_ = MakeTexture(kDotSvg, {32.f * dotScale, 32.f * dotScale}, "the particle dot");
}

SDL_Point SpriteAtlas::DrawnSize(Vector2 pixels, float pixelsPerUnit) {
  const float scale = pixelsPerUnit / 100.f;
  // An 80 x 40 picture at 150 per unit becomes 120 x 60; the minimum of 1 keeps tiny pictures from
  // rounding to an empty surface.
  return SDL_Point{std::max(1, static_cast<int>(std::lround(pixels.x * scale))),
                   std::max(1, static_cast<int>(std::lround(pixels.y * scale)))};
}

SurfacePtr SpriteAtlas::Draw(std::string_view svg, int width, int height, std::string_view name) {
  // The stream reads the SVG's bytes in place, so they must last until the load is done. The
  // loader leaves the stream open, hence the close below on success and failure alike.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr surface(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr);
  if (source) SDL_RWclose(source);
  if (!surface) {
    Log::Error("atlas: cannot draw " + Excerpt(name) + ": " + IMG_GetError() + "; it draws as the placeholder");
  }
  return surface;
}

TexturePtr SpriteAtlas::MakeTexture(std::string_view svg, Vector2 pixels, std::string_view name) {
  const SDL_Point size = DrawnSize(pixels, pixelsPerUnit_);
  SurfacePtr surface = Draw(svg, size.x, size.y, name);
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Error("atlas: cannot make the texture of " + Excerpt(name) + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* SpriteAtlas::TextureFor(std::string_view name) {
  auto it = textures_.find(name);
  // An entry may exist without a texture, because its drawing failed or the name was missing
  // before; both go to the placeholder without a new report.
  if (it != textures_.end() && it->second) return it->second.get();
  if (it == textures_.end()) {
    // Remembered empty, so the lookup stays cheap and the name is reported once.
    ReportMissingPicture(name);
    textures_.emplace(std::string(name), nullptr);
  }
  return placeholder_.get();
}

void SnapToTexture(SDL_Texture* texture, float& width, float& height) {
  int w = 0;
  int h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
  // Both sides must be within a pixel: for a 100 x 50 texture, 99.4 x 50.6 snaps, but 101.2 x 50
  // keeps both values, so the proportions are not changed on one side alone.
  if (std::fabs(width - static_cast<float>(w)) < 1.f && std::fabs(height - static_cast<float>(h)) < 1.f) {
    width = static_cast<float>(w);
    height = static_cast<float>(h);
  }
}

}  // namespace engine::sdl
