/*
 * Clamps each channel to 0..1 and rounds it to a byte, so 0.5 becomes 128 and 1.7 becomes 255;
 * Multiply tints without clamping.
 */
#pragma once
// The engine's float colours as SDL's bytes.

#include <cmath>

#include "engine/core/math.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

inline Uint8 ColorByte(float v) {
  return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.f));
}
inline SDL_Color ToSdl(Color c) {
  return SDL_Color{ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}
inline Color Multiply(Color a, Color b) {
  return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine::sdl
