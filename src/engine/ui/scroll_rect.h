#pragma once
// A scroll view: the pointer drags `content` inside `viewport`, on the enabled axes. Clamped
// movement stops at the edges; elastic movement lets the content overshoot and springs it
// back; with inertia a released drag glides on and slows by the deceleration rate. Graphics
// inside the viewport are clipped to it.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Handle<RectTransform> content;
  // The visible window; the scroll view's own rectangle when empty.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the elastic spring takes, roughly, to bring the content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the velocity kept after one second of gliding.
  float decelerationRate = 0.135f;
  // Runs once in a frame in which the content moved, with the normalised position.
  UiEvent<Vector2> onValueChanged;

  RectTransform& ViewRect() const;
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(0, value); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(1, value); }

  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };

  Bounds ViewBounds() const;
  // The content's rectangle in the viewport's space; content smaller than the view counts as
  // the view's size, placed by the content's pivot.
  Bounds ContentBounds() const;
  // How far the content, moved by `delta`, must go back to stay within the view.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOn(int axis, float value);

  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 pointerStartLocal_{};
  Vector2 contentStartPosition_{};
  bool hasPrevious_ = false;
  Vector2 prevPosition_{};
  Bounds prevContentBounds_{};
  Bounds prevViewBounds_{};
};

}  // namespace engine
