/*
 * Checks the atlas shapes at two levels: as pure geometry through ShapeContains, and as painted
 * pixels through PaintShape. The first test turns a grid of inside/outside answers into a
 * fingerprint per shape. The others paint an AtlasEntry and look at single pixels or at the size
 * of the surface. No window or renderer is set up, since a painted surface can be read straight
 * from memory.
 */
#include "engine/sdl/shape_painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace engine::sdl {
namespace {

// Kept by hand: a shape added to the enum is not compared with the others until it is listed here.
constexpr AtlasShape kAllShapes[] = {AtlasShape::Square,  AtlasShape::Rounded, AtlasShape::Circle,
                                     AtlasShape::Diamond, AtlasShape::Hexagon, AtlasShape::Triangle,
                                     AtlasShape::Star,    AtlasShape::Cross,   AtlasShape::Ring,
                                     AtlasShape::Frame,   AtlasShape::Arrow,   AtlasShape::Capsule};

// The pitch is the length of a row in bytes, so dividing by 4 gives the row step in 32-bit pixels.
// This holds for 4-byte formats, which is why the caller checks the format first.
std::uint32_t PixelAt(SDL_Surface& s, int x, int y) {
  return static_cast<std::uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}

TEST(ShapePainter, EveryShapeHasItsOwnSilhouette) {
  // Sampled on a coarse grid, no two shapes cover the same cells: each reads apart at a glance.
  std::set<std::vector<bool>> silhouettes;
  for (AtlasShape shape : kAllShapes) {
    std::vector<bool> cells;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Samples run from -0.97 to -0.97 + 15 * 0.13 = 0.98 on both axes, just inside the -1 to 1
        // square.
        cells.push_back(ShapeContains(shape, -0.97f + x * 0.13f, -0.97f + y * 0.13f));
      }
    }
    EXPECT_TRUE(silhouettes.insert(cells).second) << "shape " << static_cast<int>(shape) << " repeats another";
  }
}

TEST(ShapePainter, FillInsideOutlineAtTheBorderClearOutside) {
  struct Case {
    AtlasShape shape;
    int x, y;  // in a 80 x 80 picture
    enum { Fill, Edge, Clear } expect;
  };
  const std::vector<Case> cases = {
      {AtlasShape::Circle, 40, 40, Case::Fill},   {AtlasShape::Circle, 2, 2, Case::Clear},
      {AtlasShape::Circle, 40, 4, Case::Edge},    {AtlasShape::Square, 0, 0, Case::Edge},
      {AtlasShape::Square, 40, 40, Case::Fill},   {AtlasShape::Ring, 40, 40, Case::Clear},
      {AtlasShape::Diamond, 10, 10, Case::Clear}, {AtlasShape::Star, 40, 40, Case::Fill},
      {AtlasShape::Frame, 40, 40, Case::Clear},   {AtlasShape::Frame, 40, 2, Case::Edge},
  };
  for (const auto& c : cases) {
    AtlasEntry entry;
    entry.shape = c.shape;
    entry.fill = {1.f, 0.f, 0.f, 1.f};
    entry.edge = {0.f, 0.f, 1.f, 1.f};
    // The entry's size is left at its default, which the sample points take to be 80 x 80.
    SurfacePtr surface = PaintShape(entry);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    const std::uint32_t p = PixelAt(*surface, c.x, c.y);
    switch (c.expect) {
      case Case::Fill:
        EXPECT_EQ(p, 0xFFFF0000u) << static_cast<int>(c.shape) << " at " << c.x << "," << c.y;
        break;
      case Case::Edge:
        EXPECT_EQ(p, 0xFF0000FFu) << static_cast<int>(c.shape) << " at " << c.x << "," << c.y;
        break;
      case Case::Clear:
        // Only the alpha byte counts here, since a fully transparent pixel may hold any colour.
        EXPECT_EQ(p >> 24, 0u) << static_cast<int>(c.shape) << " at " << c.x << "," << c.y;
        break;
    }
  }
}

TEST(ShapePainter, TakesTheEntrysSize) {
  AtlasEntry entry;
  entry.width = 30;
  entry.height = 90;
  SurfacePtr surface = PaintShape(entry);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, 30);
  EXPECT_EQ(surface->h, 90);
}

}  // namespace
}  // namespace engine::sdl
