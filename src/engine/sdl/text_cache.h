#pragma once
// Rendered lines of text as white textures, tinted when drawn. A text is rendered once and kept
// while it is drawn; what was not drawn for a few frames is dropped.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class FontLibrary;

class TextCache {
 public:
  TextCache(SDL_Renderer& renderer, FontLibrary& fonts) : renderer_(&renderer), fonts_(&fonts) {}

  struct Line {
    SDL_Texture* texture = nullptr;  // nullptr for an empty line or without a font
    int width = 0;
    int height = 0;
  };
  // One line (no line breaks) at a pixel size.
  Line Get(std::string_view text, int pixelSize);
  // The line height of the font at a pixel size (0 without a font).
  int LineHeight(int pixelSize);
  // Drops the texts not asked for since the previous call; once a frame.
  void EndFrame();

  // Draws lines inside `box` (SDL pixels, y down): `column` 0/1/2 lines each line up on the
  // box's left, centre or right, `row` 0/1/2 puts the block at its top, middle or bottom.
  // Returns the point just after the last line's end, on its baseline row's top.
  SDL_FPoint DrawBlock(const std::vector<std::string>& lines, int pixelSize, float lineSpacing, SDL_FRect box,
                       int column, int row, SDL_Color color);

 private:
  struct Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    bool used = true;
  };
  SDL_Renderer* renderer_;
  FontLibrary* fonts_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::sdl
