#pragma once
// Every graphic of the active canvases as the backend draws it, back to front: camera canvases
// (drawn over the scene), then overlay canvases; within those by sorting order (a root canvas's,
// or a nested canvas's that overrides sorting), then hierarchy order. Each item carries its
// screen quad, its clip (the viewports of scroll views around it) and its final colour. The
// event system hit-tests the same list from the front.
//
// The pointers are valid until objects are destroyed (the end of the frame): build, use and
// drop a list in the same frame.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class Graphic;
class Image;
class Text;
class World;

struct UiDrawItem {
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;  // the root canvas
  int sortingOrder = 0;
  // Screen pixels, origin at the lower left: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector2, 4> corners{};
  // Only the part inside this screen rectangle shows and can be hit.
  std::optional<Rect> clip;
  // The graphic's colour times its transition tint, the alpha times its canvas groups'.
  Color color = Color::White();
  // False below a canvas group that lets the pointer through.
  bool blocksRaycasts = true;

  // The graphic as its kind, or nullptr for another kind.
  const Image* AsImage() const;
  const Text* AsText() const;
};

struct UiDrawList {
  std::vector<UiDrawItem> items;

  // Lays out canvases whose screen changed first (Canvas::ForceUpdateCanvases).
  static UiDrawList Build(World& world);
};

}  // namespace engine
