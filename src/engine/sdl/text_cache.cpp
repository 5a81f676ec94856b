/*
 * Renders text to white textures and breaks it into lines on first request, then answers repeats
 * from two maps that Get and Lines fill. DrawBlock builds on Get: it fetches each line's texture,
 * places it in the box and records a tinted copy. Each lookup marks its entry as used; EndFrame
 * erases the unmarked ones and clears the rest, so pointers and references handed out must not be
 * used past the EndFrame that drops their entry.
 */
#include "engine/sdl/text_cache.h"

#include "engine/sdl/font_library.h"
#include "engine/sdl/frame_recorder.h"
#include "engine/sdl/text_layout.h"

namespace engine::sdl {

TextCache::Line TextCache::Get(std::string_view text, int pixelSize) {
  if (text.empty()) return {};
  // The size ends at the first newline, so two different requests cannot share a key: size 12 with
  // "3" gives "12\n3", size 1 with "23" gives "1\n23".
  std::string key = std::to_string(pixelSize);
  key += '\n';
  key += text;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // A line without a font, or one that fails to render, is stored too, with a null texture, so
    // it is not tried again on each frame that asks for it.
    Entry entry;
    if (TTF_Font* font = fonts_->FontOrNull(pixelSize)) {
      const std::string line(text);
      SurfacePtr surface(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
      if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        ++texturesMade_;
        entry.width = surface->w;
        entry.height = surface->h;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      }
    }
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.used = true;
  return Line{it->second.texture.get(), it->second.width, it->second.height};
}

const std::vector<std::string>& TextCache::Lines(std::string_view text, int pixelSize, int wrapWidth) {
  std::string key = std::to_string(pixelSize);
  key += ' ';
  key += std::to_string(wrapWidth);
  key += '\n';
  key += text;
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    Layout layout{LayoutLines(fonts_->FontOrNull(pixelSize), text, wrapWidth)};
    it = layouts_.emplace(std::move(key), std::move(layout)).first;
  }
  it->second.used = true;
  // References into an unordered_map survive later insertions, so a caller may hold these lines
  // while other texts are laid out.
  return it->second.lines;
}

int TextCache::LineHeight(int pixelSize) {
  TTF_Font* font = fonts_->FontOrNull(pixelSize);
  return font ? TTF_FontLineSkip(font) : 0;
}

namespace {

// Drops what was not used since the last call and marks the rest unused.
template <class Map>
void DropUnused(Map& map) {
  for (auto it = map.begin(); it != map.end();) {
    if (!it->second.used) {
      it = map.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace

void TextCache::EndFrame() {
  DropUnused(entries_);
  DropUnused(layouts_);
}

}  // namespace engine::sdl

namespace engine::sdl {

SDL_FPoint TextCache::DrawBlock(const std::vector<std::string>& lines, int pixelSize, float lineSpacing, SDL_FRect box,
                                int column, int row, SDL_Color color) {
  const float lineHeight = static_cast<float>(LineHeight(pixelSize)) * lineSpacing;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // Half the row number is the share of free height left above the block: a block of 40 in a box
  // of 100 starts 0, 30 or 60 down. A block taller than the box makes this negative and sticks out
  // above for rows 1 and 2.
  const float top = box.y + (box.h - blockHeight) * static_cast<float>(row) * 0.5f;
  SDL_FPoint end{box.x + box.w * static_cast<float>(column) * 0.5f, top};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float y = top + lineHeight * static_cast<float>(i);
    const Line line = Get(lines[i], pixelSize);
    const float x = box.x + (box.w - static_cast<float>(line.width)) * static_cast<float>(column) * 0.5f;
    // Set before the skip below, so an empty last line still moves the end to its own row.
    end = SDL_FPoint{x + static_cast<float>(line.width), y};
    if (!line.texture) continue;
    out_->SetTextureTint(line.texture, color);
    out_->Copy(line.texture, SDL_FRect{x, y, static_cast<float>(line.width), static_cast<float>(line.height)});
  }
  return end;
}

}  // namespace engine::sdl
