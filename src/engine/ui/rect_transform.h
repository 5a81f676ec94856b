#pragma once
// The rectangle of an interface object, laid out against its parent's rectangle by anchors, a
// pivot, an anchored position and a size delta. It sits beside the object's Transform and keeps
// the transform's local x and y on the pivot, so moving the transform (a tween, a pool) moves
// the rectangle too. Rectangles are in canvas units; the root canvas maps them to the screen.

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // A new rect transform needs its first layout: the canvases' walk must look again.
  RectTransform() { Transform::NoteTreeChange(); }

  // The object's rect transform, added when it has none.
  static RectTransform& Require(GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  // The pivot relative to the point the anchors give in the parent's rectangle.
  Vector2 AnchoredPosition() const;
  // Lower-left and upper-right corners relative to their anchors.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;

  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // All five settings at once, with one layout: where the setters one by one would put it.
  void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition);
  // Makes the rectangle `size` long on the axis, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the object's own space, relative to the pivot.
  Rect GetRect() const;
  Vector2 Size() const;
  // Lower-left, upper-left, upper-right, lower-right in the world (pixels for an overlay
  // canvas, scene units for a camera canvas).
  std::array<Vector3, 4> WorldCorners() const;
  std::array<Vector2, 4> ScreenCorners() const;
  // Bounds in the root canvas's units, origin at the canvas's lower-left corner.
  Rect CanvasRect() const;
  // Bounds in screen pixels, origin at the lower left.
  Rect ScreenRect() const;
  // A screen pixel in this rectangle's own space (through the canvas camera when there is one).
  Vector2 ScreenToLocalPoint(Vector2 screen) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  // The root canvas above (or on) this object, nullptr when there is none.
  Canvas* RootCanvasOrNull() const;

  // Writes the layout into the transforms of this object and of the rect transforms below it.
  // Setters do this themselves; the canvas calls it when the screen changes.
  void ApplyLayout();
  // True before the first layout and after the object moved to another parent.
  bool NeedsLayout() const;

  void Awake() override;

 private:
  Rect ParentRect() const;
  // The parent's rectangle as given (a layout passes its own down its branch, since working it out
  // climbs to the canvas), else as worked out here.
  Rect ParentRect(const Rect* known) const { return known ? *known : ParentRect(); }
  // Size and GetRect against a parent rectangle already worked out, as for ParentRect.
  Vector2 Size(const Rect* parentRect) const;
  Rect GetRect(const Rect* parentRect) const;
  Vector2 AnchorReference(const Rect* parentRect = nullptr) const;
  Vector2 AnchoredPosition(const Rect* parentRect) const;
  GameObject* ParentObjectOrNull() const;
  // Takes in a move of the transform made since the last layout.
  void Sync(const Rect* parentRect = nullptr);
  void Write(const Rect* parentRect = nullptr);
  void ApplyLayout(const Rect& parentRect);
  // Sync, a change of this rectangle's own settings and Write, against one working-out of the
  // parent's rectangle: no setting of this one can move it, and working it out climbs to the canvas.
  template <class Edit>
  void Relayout(Edit edit);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.f, 100.f};
  Vector2 anchoredPosition_{};
  // What the last layout wrote, to tell a move of the transform from outside.
  Vector2 writtenLocal_{};
  Vector2 writtenReference_{};
  Handle<GameObject> writtenParent_;
  bool written_ = false;
};

}  // namespace engine
