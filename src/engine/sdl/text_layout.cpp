/*
 * Splits text at newlines and, given a font and a positive width, passes each paragraph that is
 * not empty to Wrap, which cuts off what SDL_ttf measures to fit until the rest fits whole. The
 * lines keep neither the newlines nor the space they were broken at. MeasureLines sizes such lines
 * afterwards.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t BytesOf(std::string_view text, int count) {
  // A character is one lead byte and the continuation bytes (10xxxxxx) after it, so a cut never
  // splits one; a count past the end gives the whole size.
  std::size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

void Wrap(TTF_Font* font, std::string_view paragraph, int wrapWidth, std::vector<std::string>& lines) {
  while (true) {
    const std::string rest(paragraph);
    int extent = 0, count = 0;
    // A byte count is never below the character count, so when measuring fails the rest goes out
    // as one line.
    if (TTF_MeasureUTF8(font, rest.c_str(), wrapWidth, &extent, &count) != 0) count = static_cast<int>(rest.size());
    std::size_t fits = BytesOf(paragraph, count);
    if (fits >= paragraph.size()) {
      lines.emplace_back(paragraph);
      return;
    }
    // Break at the last space that fits; a word wider than the line is broken where it must be.
    const std::size_t space = paragraph.substr(0, fits + 1).find_last_of(' ');
    // The search looks one byte past the fit: if 5 characters of "hello world" fit, the space at 5
    // counts, the line is "hello" and the next starts at 6.
    std::size_t next = fits;
    // A space at 0 is passed over, as breaking there would add an empty line.
    if (space != std::string_view::npos && space > 0) {
      fits = space;
      next = space + 1;
    } else if (fits == 0) {
      // At least one character is taken even if none fits, or the loop would never end.
      fits = next = BytesOf(paragraph, 1);
    }
    lines.emplace_back(paragraph.substr(0, fits));
    paragraph.remove_prefix(next);
  }
}

}  // namespace

std::vector<std::string> LayoutLines(TTF_Font* font, std::string_view text, int wrapWidth) {
  std::vector<std::string> lines;
  // Empty text gives one empty line, and "a\n" gives "a" and an empty line.
  while (true) {
    const std::size_t cut = text.find('\n');
    const std::string_view paragraph = text.substr(0, cut);
    if (font && wrapWidth > 0 && !paragraph.empty()) {
      Wrap(font, paragraph, wrapWidth, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return lines;
}

Vector2 MeasureLines(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing) {
  if (!font) return {};
  int widest = 0;
  for (const std::string& line : lines) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  const float height = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing * static_cast<float>(lines.size());
  return Vector2{static_cast<float>(widest), height};
}

}  // namespace engine::sdl
