/*
 * Places rectangles by anchors, pivot, size and anchored position, and converts them to world,
 * canvas and screen space. The layout fields produce the transform's local position, but other
 * code may move the transform too: Sync folds such moves back into anchoredPosition_, and Write
 * then stores the new position and lays out the children. Setters go in that order, except those
 * that are given the anchored position. Sizes are derived on demand from the parent's rectangle,
 * up to a root canvas, which supplies its own.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {
namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
  return {mathf::LerpUnclamped(a.x, b.x, t.x), mathf::LerpUnclamped(a.y, b.y, t.y)};
}
Vector2 Scale(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

Rect Bounds(const std::array<Vector2, 4>& points) {
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const Vector2& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

RectTransform& RectTransform::Require(GameObject& object) {
  if (RectTransform* rect = object.GetComponent<RectTransform>()) return *rect;
  return object.AddComponent<RectTransform>();
}

GameObject* RectTransform::ParentObjectOrNull() const {
  Transform* parent = transform().Parent();
  return parent ? &parent->gameObject() : nullptr;
}

// A parent without a rect transform counts as an empty rectangle: the anchors then stretch nothing
// and the size is sizeDelta_ alone.
Rect RectTransform::ParentRect() const {
  GameObject* parent = ParentObjectOrNull();
  const RectTransform* rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->GetRect() : Rect{};
}

// The point in the parent's space that the anchored position counts from: the pivot's place
// between the anchors. With a parent starting at x -400 and 800 wide, anchors 0 to 1 and pivot
// 0.25, it is -400 + 800 * 0.25 = -200.
Vector2 RectTransform::AnchorReference(const Rect* parentRect) const {
  const Rect parent = ParentRect(parentRect);
  const Vector2 anchor = Lerp2(anchorMin_, anchorMax_, pivot_);
  return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Canvas* RectTransform::RootCanvasOrNull() const {
  return Canvas::RootOfOrNull(transform());
}

Vector2 RectTransform::AnchoredPosition() const {
  return AnchoredPosition(nullptr);
}

Vector2 RectTransform::AnchoredPosition(const Rect* parentRect) const {
  const Vector2 local = transform().LocalPosition().xy();
  // Before the first layout, or under a new parent, the transform says where the pivot is.
  if (!written_ || writtenParent_.Get() != ParentObjectOrNull()) return local - AnchorReference(parentRect);
  // Adds whatever moved the transform since the last write: a stored x of 10, written as local x
  // 110 and since moved to 115, gives 10 + 5 = 15.
  return anchoredPosition_ + (local - writtenLocal_);
}

// How far the lower-left corner lies from the lower-left anchor; the stretch between the anchors
// cancels out. At position 50, size delta 100 and pivot 0.5 it is 0, and OffsetMax is 100.
Vector2 RectTransform::OffsetMin() const {
  return AnchoredPosition() - Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Scale(sizeDelta_, Vector2{1.f, 1.f} - pivot_);
}

void RectTransform::Sync(const Rect* parentRect) {
  anchoredPosition_ = AnchoredPosition(parentRect);
}

void RectTransform::Write(const Rect* parentRect) {
  Canvas* canvas = gameObject().GetComponent<Canvas>();
  if (canvas && canvas->IsRootCanvas()) {
    canvas->PlaceRoot(*this);
  } else {
    const Vector2 local = AnchorReference(parentRect) + anchoredPosition_;
    const Vector3 old = transform().LocalPosition();
    transform().SetLocalPosition({local.x, local.y, old.z});
  }
  // Recorded after placing, since AnchoredPosition measures later moves from here; a stale value
  // would count this write as a move.
  writtenLocal_ = transform().LocalPosition().xy();
  writtenParent_ = ParentObjectOrNull();
  written_ = true;
  gameObject().NoteLaidOut();
  // The children's parent rectangle is this one (when this is the object's rect transform), the
  // same for each of them: worked out once for the branch.
  bool ownKnown = false;
  bool ownServes = false;
  Rect own{};
  for (int i = 0; i < transform().ChildCount(); ++i) {
    RectTransform* child = transform().GetChild(i)->gameObject().GetComponent<RectTransform>();
    // A child without a rect transform ends the layout of its branch here.
    if (!child) continue;
    if (!ownKnown) {
      ownKnown = true;
      ownServes = gameObject().GetComponent<RectTransform>() == this;
      if (ownServes) own = GetRect(parentRect);
    }
    if (ownServes) {
      child->ApplyLayout(own);
    } else {
      child->ApplyLayout();
    }
  }
}

void RectTransform::ApplyLayout() {
  ApplyLayout(ParentRect());
}

template <class Edit>
void RectTransform::Relayout(Edit edit) {
  const Rect parent = ParentRect();
  // Must come before the edit: a rectangle not yet written derives its position from the old
  // anchors and pivot. The edit does not affect the parent's rectangle, so one serves both steps.
  Sync(&parent);
  edit();
  Write(&parent);
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
  Sync(&parentRect);
  Write(&parentRect);
}

bool RectTransform::NeedsLayout() const {
  return !written_ || writtenParent_.Get() != ParentObjectOrNull();
}

void RectTransform::Awake() {
  // A copy's rectangles were mostly laid out while it was built (each setter writes its branch)
  // or by an awakening parent's layout of its branch; those keep what they wrote.
  if (NeedsLayout()) ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 value) {
  Relayout([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  Relayout([&] { anchorMax_ = value; });
}

// The anchored position stays, so the rectangle shifts about its pivot: with both anchors at one
// point, width 100 and pivot x going from 0 to 1, it spans -100..0 around that pivot instead of
// 0..100.
void RectTransform::SetPivot(Vector2 value) {
  Relayout([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  Relayout([&] { sizeDelta_ = value; });
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // The old position is replaced outright, so no Sync is needed.
  anchoredPosition_ = value;
  Write();
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                              Vector2 anchoredPosition) {
  // The anchored position is given, so nothing the transform held before counts: the parent's
  // rectangle, which no setting of this one moves, is worked out once.
  const Rect parent = ParentRect();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = anchoredPosition;
  Write(&parent);
}

// Moves the lower-left corner and keeps the upper-right one. From position 50, size delta 100 and
// pivot 0.5, setting 20 gives size delta 80 and position 60, so the offsets become 20 and 100.
void RectTransform::SetOffsetMin(Vector2 value) {
  Relayout([&] {
    const Vector2 offset = value - (anchoredPosition_ - Scale(sizeDelta_, pivot_));
    sizeDelta_ -= offset;
    anchoredPosition_ += Scale(offset, Vector2{1.f, 1.f} - pivot_);
  });
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Relayout([&] {
    const Vector2 offset = value - (anchoredPosition_ + Scale(sizeDelta_, Vector2{1.f, 1.f} - pivot_));
    sizeDelta_ += offset;
    anchoredPosition_ += Scale(offset, pivot_);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = ParentRect();
  Sync(&parent);
  if (axis == Axis::Horizontal) {
    // Takes off what the anchors already stretch: for size 300 in a parent 800 wide with anchors 0
    // to 0.5, the delta is 300 - 400 = -100.
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
  Write(&parent);
}

Vector2 RectTransform::Size() const {
  return Size(nullptr);
}

Vector2 RectTransform::Size(const Rect* parentRect) const {
  Canvas* canvas = gameObject().GetComponent<Canvas>();
  if (canvas && canvas->IsRootCanvas()) return canvas->CanvasSize();
  const Rect parent = ParentRect(parentRect);
  return Scale({parent.width, parent.height}, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
  return GetRect(nullptr);
}

// In local space, with the pivot at the origin: 200 by 100 with pivot (0.5, 0) starts at (-100,
// 0).
Rect RectTransform::GetRect(const Rect* parentRect) const {
  const Vector2 size = Size(parentRect);
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The order is lower left, upper left, upper right, lower right; ContainsScreenPoint relies on it
// to pick two adjoining sides.
std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect r = GetRect();
  return {transform().TransformPoint({r.x, r.y, 0.f}), transform().TransformPoint({r.x, r.y + r.height, 0.f}),
          transform().TransformPoint({r.x + r.width, r.y + r.height, 0.f}),
          transform().TransformPoint({r.x + r.width, r.y, 0.f})};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
  const std::array<Vector3, 4> world = WorldCorners();
  const Canvas* canvas = RootCanvasOrNull();
  std::array<Vector2, 4> screen;
  for (std::size_t i = 0; i < world.size(); ++i) screen[i] = canvas ? canvas->WorldToScreen(world[i]) : world[i].xy();
  return screen;
}

Rect RectTransform::CanvasRect() const {
  const Canvas* canvas = RootCanvasOrNull();
  const std::array<Vector3, 4> world = WorldCorners();
  if (!canvas) return Bounds({world[0].xy(), world[1].xy(), world[2].xy(), world[3].xy()});
  const Transform& root = canvas->transform();
  const Rect rootRect = RectTransform::Require(canvas->gameObject()).GetRect();
  std::array<Vector2, 4> local;
  for (std::size_t i = 0; i < world.size(); ++i) {
    // Measured from the root rectangle's lower-left corner, so the root's pivot does not matter.
    local[i] = root.InverseTransformPoint(world[i]).xy() - Vector2{rootRect.x, rootRect.y};
  }
  return Bounds(local);
}

// A rotated rectangle gives its enclosing box, which is why ContainsScreenPoint tests in local
// space instead.
Rect RectTransform::ScreenRect() const {
  return Bounds(ScreenCorners());
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
  const Canvas* canvas = RootCanvasOrNull();
  const Vector3 world = canvas ? canvas->ScreenToWorld(screen) : Vector3{screen.x, screen.y, 0.f};
  return transform().InverseTransformPoint(world).xy();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  // A rectangle scaled to nothing (a popup's first frame, a hidden pop-in) covers no pixel; the
  // inverse of its squashed transform would put every point at its pivot.
  const std::array<Vector2, 4> c = ScreenCorners();
  const Vector2 a = c[1] - c[0];
  const Vector2 b = c[3] - c[0];
  // The cross product of two sides is the area in square pixels: 100 by 50 gives 5000, a width
  // scaled to 0 gives 0.
  if (std::abs(a.x * b.y - a.y * b.x) < 1e-6f) return false;
  return GetRect().Contains(ScreenToLocalPoint(screen));
}

}  // namespace engine
