/*
 * Paints a shape by testing sample points against its geometry. PaintShape takes nine samples per
 * pixel, maps each to coordinates from -1 to 1 with v up, and asks ShapeContains twice: once for
 * the shape itself and once for a slightly smaller copy that separates fill from outline. The
 * samples are then averaged into one pixel with straight alpha.
 */
#include "engine/sdl/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::sdl {
namespace {

constexpr float kEdgeWidth = 0.12f;  // of the half size
constexpr int kSamples = 3;          // per pixel and axis

bool InsideStar(float u, float v) {
  // Five points, the first one up; inside when the point is within the wedge's outer edge.
  constexpr float kOuter = 1.f;
  constexpr float kInner = 0.45f;
  const float r = std::sqrt(u * u + v * v);
  if (r > kOuter) return false;
  // This radius, about 0.364, is the nearest the inner pentagon's sides come to the centre, so
  // everything within it is inside.
  if (r <= kInner * std::cos(mathf::kPi / 5.f)) return true;
  float angle = std::atan2(u, v);  // 0 straight up
  const float wedge = 2.f * mathf::kPi / 5.f;
  // Folds all five points onto half a wedge of 36 degrees: 60 degrees becomes 72 - 60 = 12, so one
  // edge test serves the whole star.
  angle = std::fmod(std::fabs(angle), wedge);
  if (angle > wedge / 2.f) angle = wedge - angle;
  // The edge from the point (angle 0, outer) to the notch (angle wedge/2, inner).
  const float ax = 0.f, ay = kOuter;
  const float bx = kInner * std::sin(wedge / 2.f), by = kInner * std::cos(wedge / 2.f);
  const float px = r * std::sin(angle), py = r * std::cos(angle);
  // The cross product is zero on the edge and negative on the centre's side; the centre itself
  // gives about -0.26.
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax) <= 0.f;
}

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(mathf::Clamp01(channel) * 255.f));
}

}  // namespace

bool ShapeContains(AtlasShape shape, float u, float v) {
  const float au = std::fabs(u);
  const float av = std::fabs(v);
  if (au > 1.f || av > 1.f) return false;
  switch (shape) {
    case AtlasShape::Square:
      return true;
    case AtlasShape::Rounded: {
      constexpr float kRadius = 0.35f;
      // Both are positive only in a corner, where the arc decides: at (0.95, 0.95) both are 0.3,
      // and 0.18 exceeds 0.1225, so the point is outside.
      const float qx = au - (1.f - kRadius);
      const float qy = av - (1.f - kRadius);
      return qx <= 0.f || qy <= 0.f || qx * qx + qy * qy <= kRadius * kRadius;
    }
    case AtlasShape::Circle:
      return u * u + v * v <= 1.f;
    case AtlasShape::Diamond:
      return au + av <= 1.f;
    case AtlasShape::Hexagon:
      // Flat top and bottom, corners left and right.
      return av <= 0.866f && 0.866f * au + 0.5f * av <= 0.866f;
    case AtlasShape::Triangle:
      // The half width shrinks from 0.9 at the base, v = -0.75, to 0 at the tip, v = 1.
      return v >= -0.75f && au <= 0.9f * (1.f - v) / 1.75f;
    case AtlasShape::Star:
      return InsideStar(u, v);
    case AtlasShape::Cross:
      return au <= 0.34f || av <= 0.34f;
    case AtlasShape::Ring: {
      const float r2 = u * u + v * v;
      return r2 <= 1.f && r2 >= 0.55f * 0.55f;
    }
    case AtlasShape::Frame:
      return std::max(au, av) >= 0.72f;
    case AtlasShape::Arrow:
      // Points up: a head over a shaft.
      if (v >= 0.1f) return au <= (1.f - v);
      return au <= 0.34f;
    case AtlasShape::Capsule: {
      if (av > 0.5f) return false;
      if (au <= 0.5f) return true;
      // Beyond the straight middle, each end is a half disc of radius 0.5 centred at u = 0.5 or
      // -0.5.
      const float dx = au - 0.5f;
      return dx * dx + v * v <= 0.25f;
    }
  }
  return false;
}

SurfacePtr PaintShape(const AtlasEntry& entry) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  // Squares and frames tile edge to edge; the other shapes keep a little air around them.
  const bool fillsCell = entry.shape == AtlasShape::Square || entry.shape == AtlasShape::Frame;
  // Stretching the coordinates shrinks the drawing: the shape's limit at 1 falls at 0.94 of the
  // half size.
  const float grow = fillsCell ? 1.f : 1.f / 0.94f;
  const float inner = 1.f / (1.f - kEdgeWidth);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
  // width.
  const int stride = surface->pitch / 4;
  const float halfW = static_cast<float>(entry.width) / 2.f;
  const float halfH = static_cast<float>(entry.height) / 2.f;
  for (int y = 0; y < entry.height; ++y) {
    for (int x = 0; x < entry.width; ++x) {
      float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
          const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
          const float u = (px - halfW) / halfW * grow;
          const float v = (halfH - py) / halfH * grow;
          if (!ShapeContains(entry.shape, u, v)) continue;
          // Scaling by about 1.136 tests a smaller copy: in a square, u = 0.9 becomes 1.02 and is
          // edge, while 0.87 becomes 0.99 and is fill.
          const Color& c = ShapeContains(entry.shape, u * inner, v * inner) ? entry.fill : entry.edge;
          // Weighting by alpha keeps empty samples from darkening the rim: three opaque red
          // samples of nine give alpha 85 and red still 255.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      std::uint32_t argb = 0;
      if (a > 0.f) {
        const float coverage = a / (kSamples * kSamples);
        argb = (std::uint32_t{ToByte(coverage)} << 24) | (std::uint32_t{ToByte(r / a)} << 16) |
               (std::uint32_t{ToByte(g / a)} << 8) | std::uint32_t{ToByte(b / a)};
      }
      pixels[y * stride + x] = argb;
    }
  }
  return surface;
}

}  // namespace engine::sdl
