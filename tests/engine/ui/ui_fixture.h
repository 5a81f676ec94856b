/*
 * Builds canvases and rectangles in a world that the calling test supplies, and compares
 * rectangles with a tolerance. The references returned belong to objects in that world and are
 * valid only while those objects exist.
 */
#pragma once
// A world with an overlay canvas and helpers that build interface rectangles for the UI tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

// The defaults give a 100 x 100 rectangle centred in its parent, so tests name only the fields
// that differ.
struct RectPlacement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100.f, 100.f};
};

inline RectTransform& AddRect(World& world, const std::string& name, Transform* parent, const RectPlacement& layout) {
  GameObject& object = world.CreateObject(name, parent);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetAnchorMin(layout.anchorMin);
  rect.SetAnchorMax(layout.anchorMax);
  rect.SetPivot(layout.pivot);
  // The delta is added to the span between the anchors: with x anchors 0 and 1, a width of 0 fills
  // the parent.
  rect.SetSizeDelta(layout.sizeDelta);
  rect.SetAnchoredPosition(layout.anchoredPosition);
  return rect;
}

inline Canvas& AddCanvas(World& world, const std::string& name, int sortingOrder = 0) {
  GameObject& object = world.CreateObject(name);
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::testing
