#pragma once
// Lines of text as a font lays them out: split at line breaks and, given a width, wrapped at
// spaces (or between characters where a word alone is too wide, as in Korean and Japanese).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

// `wrapWidth` in pixels; 0 or less: no wrapping.
std::vector<std::string> LayoutLines(TTF_Font* font, std::string_view text, int wrapWidth);
// The widest line's width and the lines' total height (line skip × spacing), in pixels.
Vector2 MeasureLines(TTF_Font* font, const std::vector<std::string>& lines, float lineSpacing);

}  // namespace engine::sdl
