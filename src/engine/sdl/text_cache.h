#pragma once
// Rendered lines of text as white textures, tinted when drawn, and the line breaks of wrapped
// texts. A text is rendered and laid out once and kept while it is drawn; what was not drawn in
// the last frame is dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class FontLibrary;
class FrameRecorder;

class TextCache {
 public:
  // Textures are made on `renderer`; drawing goes to `out`.
  TextCache(SDL_Renderer& renderer, FrameRecorder& out, FontLibrary& fonts)
      : renderer_(&renderer), out_(&out), fonts_(&fonts) {}

  struct Line {
    SDL_Texture* texture = nullptr;  // nullptr for an empty line or without a font
    int width = 0;
    int height = 0;
  };
  // One line (no line breaks) at a pixel size.
  Line Get(std::string_view text, int pixelSize);
  // `text` broken into lines at its line breaks and, with a `wrapWidth` above 0, wrapped at that
  // many pixels at a pixel size; kept like the textures, as wrapping measures the text.
  const std::vector<std::string>& Lines(std::string_view text, int pixelSize, int wrapWidth);
  // The line height of the font at a pixel size (0 without a font).
  int LineHeight(int pixelSize);
  // Drops the texts not asked for since the previous call; once a frame.
  void EndFrame();
  // Raised with every texture made: a new text may take the address a dropped one had.
  std::uint64_t TexturesMade() const { return texturesMade_; }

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
  FrameRecorder* out_;
  FontLibrary* fonts_;
  struct Layout {
    std::vector<std::string> lines;
    bool used = true;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Layout> layouts_;
  std::uint64_t texturesMade_ = 0;
};

}  // namespace engine::sdl
