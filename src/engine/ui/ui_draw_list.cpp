/*
 * Flattens the canvas hierarchies into one list of draw items. Build first brings layouts up to
 * date, gathers the viewports of enabled scroll views, then runs a Collector over each enabled
 * root canvas. The walk is depth-first and hands inherited state down in a Branch, appending items
 * in hierarchy order. A final stable sort sets the order between canvases.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// State inherited from the ancestors; Visit takes it by value, so a change reaches the object's
// subtree but not its siblings.
struct Branch {
  int sortingOrder = 0;
  CanvasGroup::Effect group{};
  std::optional<Rect> clip{};
};

// No clip yet means b alone applies. {0, 0, 100, 100} with {80, 50, 60, 60} gives {80, 50, 20,
// 50}. Rectangles that don't meet give a zero size, which hides everything, whereas an empty
// optional would mean unclipped.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x);
  const float y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width);
  const float y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

class Collector {
 public:
  Collector(const Canvas& root, const std::vector<const GameObject*>& viewports, std::vector<UiDrawItem>& items)
      : root_(root), viewports_(viewports), items_(items) {}

  void Visit(const GameObject& object, Branch branch) {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas != &root_) {
      // A disabled nested canvas hides its whole subtree, while a disabled graphic below is
      // skipped alone and its children are still visited.
      if (!canvas->Enabled()) return;
      if (canvas->overrideSorting) branch.sortingOrder = canvas->sortingOrder;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) branch.group.Combine(*group);
    if (std::find(viewports_.begin(), viewports_.end(), &object) != viewports_.end()) {
      if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        branch.clip = Intersect(branch.clip, rect->ScreenRect());
      }
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->Enabled()) continue;
      UiDrawItem item;
      item.graphic = graphic;
      item.canvas = &root_;
      item.sortingOrder = branch.sortingOrder;
      item.corners = graphic->rectTransform().ScreenCorners();
      item.clip = branch.clip;
      const Color c = graphic->color;
      const Color t = graphic->TransitionTint();
      item.color = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * branch.group.alpha};
      item.blocksRaycasts = branch.group.blocksRaycasts;
      items_.push_back(item);
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.ChildCount(); ++i) Visit(transform.GetChild(i)->gameObject(), branch);
  }

 private:
  const Canvas& root_;
  const std::vector<const GameObject*>& viewports_;
  std::vector<UiDrawItem>& items_;
};

}  // namespace

const Image* UiDrawItem::AsImage() const {
  return dynamic_cast<const Image*>(graphic);
}
const Text* UiDrawItem::AsText() const {
  return dynamic_cast<const Text*>(graphic);
}

UiDrawList UiDrawList::Build(World& world) {
  Canvas::ForceUpdateCanvases(world);
  std::vector<const GameObject*> viewports;
  for (const ScrollRect* scroll : world.FindObjectsOfType<ScrollRect>()) {
    if (scroll->Enabled()) viewports.push_back(&scroll->ViewRect().gameObject());
  }
  UiDrawList list;
  for (const Canvas* canvas : world.FindObjectsOfType<Canvas>()) {
    // Nested canvases are reached through their root, so starting from them as well would list
    // their graphics twice.
    if (!canvas->Enabled() || !canvas->IsRootCanvas()) continue;
    Collector(*canvas, viewports, list.items).Visit(canvas->gameObject(), Branch{.sortingOrder = canvas->sortingOrder});
  }
  auto rank = [](const UiDrawItem& item) { return item.canvas->EventCameraOrNull() ? 0 : 1; };
  // Stability matters: items of equal rank and sorting order keep the hierarchy order in which
  // they were collected.
  std::stable_sort(list.items.begin(), list.items.end(), [&](const UiDrawItem& a, const UiDrawItem& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return a.sortingOrder < b.sortingOrder;
  });
  return list;
}

}  // namespace engine
