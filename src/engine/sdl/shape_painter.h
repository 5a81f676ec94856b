#pragma once
// Paints one atlas entry's shape (fill with an outline, anti-aliased) into a new surface.
// The glyph is laid over it by the atlas, which owns the fonts.

#include "engine/render/atlas_table.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

// True when the point (u, v), both in [-1, 1] with v up, lies inside the shape.
bool ShapeContains(AtlasShape shape, float u, float v);

// A surface of entry.width × entry.height pixels in SDL_PIXELFORMAT_ARGB8888.
SurfacePtr PaintShape(const AtlasEntry& entry);

}  // namespace engine::sdl
