#pragma once
// Draws the interface's draw list over the scene: images (whole, or filled horizontally,
// vertically or radially), texts (wrapped at their rectangle; best fit asks the measurer the
// render system installs) with their shadows and outlines, each cut at its clip, and the caret
// of a focused input field. Images turn with their rectangle; texts are laid out upright in the
// rectangle's screen bounds. Every font name draws with the one font of the FontLibrary.

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/sdl_handles.h"

namespace engine {
class Image;
class Text;
class World;
struct UiDrawItem;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;
class FrameRecorder;
class SpriteAtlas;
class TextCache;

class UiDrawer {
 public:
  UiDrawer(FrameRecorder& out, SpriteAtlas& atlas, TextCache& texts, FontLibrary& fonts)
      : out_(&out), atlas_(&atlas), texts_(&texts), fonts_(&fonts) {}

  void Draw(World& world, int outputWidth, int outputHeight);

 private:
  struct Quad;
  void DrawItem(const UiDrawItem& item);
  void DrawImage(const Image& image, const Quad& quad, Color color);
  // The image as one copy or fill when its rectangle is upright; false when it needs triangles.
  bool DrawAsRect(const Image& image, const Quad& quad, SDL_Texture* texture, SDL_Color color, float u0, float v0,
                  float u1, float v1);
  // A label's lines at the size and in the box it is drawn at.
  struct TextBlock {
    int pixelSize = 0;
    TTF_Font* font = nullptr;
    SDL_FRect box{};
    const std::vector<std::string>* lines = nullptr;  // kept by the text cache until the frame ends
    int column = 0;
    int row = 0;
    float lineSpacing = 1.f;
  };
  std::optional<TextBlock> LayOut(const Text& text, const Quad& quad) const;
  // The block moved by (dx, dy) pixels (a shadow's offset).
  void DrawText(const TextBlock& block, float dx, float dy, Color color, bool caret);
  Quad QuadOf(const UiDrawItem& item) const;

  FrameRecorder* out_;
  SpriteAtlas* atlas_;
  TextCache* texts_;
  FontLibrary* fonts_;
  int outputHeight_ = 0;
  std::unordered_set<const Text*> caretTexts_;
};

}  // namespace engine::sdl
