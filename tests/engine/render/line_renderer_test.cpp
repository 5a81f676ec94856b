/*
 * Covers lines and what they are drawn with: point storage and its local or world reading, width
 * and colour along the line, gradient evaluation, and materials shared by name. Lines are set up
 * through their component and read back at once, with no frame stepped; gradients are also tested
 * alone, without a World.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"

namespace engine {
namespace {

TEST(LineRenderer, LocalPositionsFollowTheObject) {
  World world;
  GameObject& o = world.CreateObject("lightning");
  o.transform().SetPosition({1.f, 1.f, 0.f});
  auto& line = o.AddComponent<LineRenderer>();
  // Setting the count creates the points at zero, so point 0 is valid without being written.
  line.SetPositionCount(2);
  line.SetPosition(1, {0.f, 2.f, 0.f});
  EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{0.f, 0.f, 0.f}, {0.f, 2.f, 0.f}}));
  // The stored points stay the same and are now read relative to the object at (1, 1): (0, 2)
  // becomes (1, 3).
  line.useWorldSpace = false;
  EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{1.f, 1.f, 0.f}, {1.f, 3.f, 0.f}}));
}

TEST(LineRenderer, PositionOutsideTheCountIsLoggedAndIgnored) {
  World world;
  auto& line = world.CreateObject("lightning").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  // The capture has to exist before the bad writes to see their messages. With two positions,
  // index 2 is the first one out of range.
  LogCapture log;
  line.SetPosition(2, {5.f, 5.f, 0.f});
  line.SetPosition(-1, {5.f, 5.f, 0.f});
  EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{}, {}}));
  EXPECT_EQ(line.GetPosition(7), Vector3::Zero());
  EXPECT_TRUE(log.Contains("line 'lightning' has 2 positions; position 2 ignored"));
}

// Along the line the width is the blend of its ends times the width curve, and the colour the
// gradient's where it has keys, else the blend of the end colours.
TEST(LineRenderer, WidthAndColourAlongTheLine) {
  World world;
  auto& line = world.CreateObject("lightning").AddComponent<LineRenderer>();
  line.startWidth = 0.2f;
  line.endWidth = 0.4f;
  line.startColor = Color::Black();
  line.endColor = Color::White();
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.3f);
  EXPECT_FLOAT_EQ(line.ColorAt(0.25f).r, 0.25f);
  // The curve falls from 1 to 0, so it is 0.5 halfway, and the blended width 0.3 becomes 0.15.
  line.widthCurve = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.15f);
  // Colour and alpha have separate key lists. Halfway from red to blue gives 0.5 of each, and
  // alpha has dropped to 0.5.
  line.colorGradient.SetKeys({{{1.f, 0.f, 0.f, 1.f}, 0.f}, {{0.f, 0.f, 1.f, 1.f}, 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
  const Color middle = line.ColorAt(0.5f);
  EXPECT_FLOAT_EQ(middle.r, 0.5f);
  EXPECT_FLOAT_EQ(middle.b, 0.5f);
  EXPECT_FLOAT_EQ(middle.a, 0.5f);
}

// Keys are kept sorted; before the first and after the last the end keys hold.
TEST(Gradient, KeysInAnyOrderAndTheEndsHoldOutside) {
  Gradient gradient({{Color::White(), 0.8f}, {Color::Black(), 0.2f}}, {});
  EXPECT_EQ(gradient.ColorKeys()[0].time, 0.2f);
  EXPECT_EQ(gradient.Evaluate(0.f).r, 0.f);
  EXPECT_EQ(gradient.Evaluate(1.f).r, 1.f);
  // Measured between the sorted keys: (0.5 - 0.2) / (0.8 - 0.2) = 0.5, halfway from black to
  // white.
  EXPECT_FLOAT_EQ(gradient.Evaluate(0.5f).r, 0.5f);
  EXPECT_EQ(gradient.Evaluate(0.5f).a, 1.f) << "opaque without alpha keys";
  EXPECT_TRUE(Gradient().IsEmpty());
  EXPECT_EQ(Gradient().Evaluate(0.3f).g, 1.f) << "white without colour keys";
}

TEST(MaterialLibrary, AMaterialIsSharedByNameWithinItsWorld) {
  World world;
  MaterialPtr bolt = MaterialLibrary::Of(world).Get("Bolt");
  bolt->mainTextureOffset.y = 0.5f;
  EXPECT_EQ(MaterialLibrary::Of(world).Get("Bolt"), bolt);
  // Get creates a material on first request, while FindOrNull only looks one up.
  EXPECT_EQ(MaterialLibrary::Of(world).FindOrNull("Other"), nullptr);
  World other;
  EXPECT_NE(MaterialLibrary::Of(other).Get("Bolt"), bolt);
}

}  // namespace
}  // namespace engine
