#pragma once
// Draws the interface over the scene: root canvases by sorting order (camera canvases before
// overlays), each in hierarchy order. Images (whole, or filled horizontally, vertically or
// radially), texts (wrapped at their rectangle, best fit through the installed measurer) with
// their shadows and outlines, canvas-group alpha, scroll views clipped to their viewport, and
// the caret of a focused input field.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/sdl_handles.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
class World;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;
class SpriteAtlas;
class TextCache;

class UiDrawer {
 public:
  UiDrawer(SDL_Renderer& renderer, SpriteAtlas& atlas, TextCache& texts, FontLibrary& fonts)
      : renderer_(&renderer), atlas_(&atlas), texts_(&texts), fonts_(&fonts) {}

  void Draw(World& world, int outputWidth, int outputHeight);

 private:
  struct Quad;
  void Visit(GameObject& object, float alpha, SDL_Rect clip);
  void DrawGraphic(const Graphic& graphic, float alpha, const SDL_Rect& clip);
  void DrawImage(const Image& image, const Quad& quad, Color color);
  void DrawText(const Text& text, const Quad& quad, Color color, bool caret);
  Quad QuadOf(const Graphic& graphic) const;

  SDL_Renderer* renderer_;
  SpriteAtlas* atlas_;
  TextCache* texts_;
  FontLibrary* fonts_;
  int outputHeight_ = 0;
  std::unordered_map<const GameObject*, SDL_Rect> viewportClips_;
  std::unordered_set<const Text*> caretTexts_;
};

}  // namespace engine::sdl
