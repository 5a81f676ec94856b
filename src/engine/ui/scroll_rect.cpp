/*
 * Moves a content rectangle under a view by changing the content's anchored position, from pointer
 * drags and from motion worked out each frame. View and content bounds are compared in the view's
 * own space, and CalculateOffset turns the comparison into the correction shared by drags,
 * clamping and the elastic spring. A drag works from the pointer and content positions stored when
 * it began. LateUpdate glides or springs while no drag runs, samples the velocity of a drag, then
 * compares against the previous frame's snapshot to decide whether listeners hear of a change.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// A critically damped spring toward `target` that reaches it in about `smoothTime` seconds
// and never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 however long the frame, so a large dt cannot
  // blow the spring up. With smoothTime 0.1 and dt 0.016, x is 0.32 and decay about 0.726.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Both sides agree when the step reached or passed the target, from below or above; landing on
  // it with no velocity stops the spring swinging back.
  if ((target - current > 0.f) == (output > target)) {
    output = target;
    velocity = 0.f;
  }
  return output;
}

// How far content dragged `overStretching` past the edge of a view `viewSize` long moves: less
// and less the further it goes, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  const float sign = overStretching < 0.f ? -1.f : 1.f;
  // The fraction tends to 1 as the stretch grows, which keeps the result under viewSize; the sign
  // gives back the direction lost in fabs.
  return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * sign;
}
}  // namespace

RectTransform& ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return *view;
  return RectTransform::Require(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = ViewRect().GetRect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Boxes the content's four world corners in view space, so scale or rotation between the two is
// accounted for. Without content the bounds are all zero.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* rect = content.Get();
  if (!rect) return {};
  const Transform& view = ViewRect().transform();
  Bounds b;
  bool first = true;
  for (const Vector3& corner : rect->WorldCorners()) {
    const Vector2 p = view.InverseTransformPoint(corner).xy();
    b.min = first ? p : Vector2{std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = first ? p : Vector2{std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    first = false;
  }
  const Bounds viewBounds = ViewBounds();
  const Vector2 pivot = rect->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewBounds.Size(), axis) - At(b.Size(), axis);
    if (excess <= 0.f) continue;
    const float pivotAt = mathf::LerpUnclamped(At(b.min, axis), At(b.max, axis), At(pivot, axis));
    const float viewSize = At(viewBounds.Size(), axis);
    // Widens short content about its pivot. With a view from -100 to 100 and content from 20 to 70
    // with pivot 1, the bounds become -130 to 70; CalculateOffset then asks for +30, which brings
    // the content's upper edge to the view's.
    At(b.min, axis) = pivotAt - viewSize * At(pivot, axis);
    At(b.max, axis) = At(b.min, axis) + viewSize;
  }
  return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds view = ViewBounds();
  Bounds c = ContentBounds();
  c.min += delta;
  c.max += delta;
  if (horizontal) {
    const float minOffset = view.min.x - c.min.x;
    const float maxOffset = view.max.x - c.max.x;
    // Negative means a gap at the left: a view from 0 to 100 and content from 30 to 180 give -30.
    // Gaps within 0.001 count as none, so rounding starts no correction.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    // Vertical lists keep their top edge in view first.
    const float minOffset = view.min.y - c.min.y;
    const float maxOffset = view.max.y - c.max.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* rect = content.Get();
  if (!rect) return;
  const Vector2 current = rect->AnchoredPosition();
  // A disabled axis keeps its present coordinate, whatever the drag or glide asked for.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) rect->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  Vector2 result{};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = At(c.Size(), axis) - At(view.Size(), axis);
    if (hidden <= 0.001f) {
      // Nothing is hidden, so the division below would be by zero or nearly so; the answer is one
      // end or the other.
      At(result, axis) = At(view.min, axis) > At(c.min, axis) ? 1.f : 0.f;
    } else {
      // A view from 0 to 100 over content from -50 to 250 hides 200 units, 50 of them below the
      // view's minimum, which gives 0.25.
      At(result, axis) = (At(view.min, axis) - At(c.min, axis)) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPositionOn(0, value.x);
  SetNormalizedPositionOn(1, value.y);
}

void ScrollRect::SetNormalizedPositionOn(int axis, float value) {
  RectTransform* rect = content.Get();
  if (!rect) return;
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = At(c.Size(), axis) - At(view.Size(), axis);
  // The inverse of NormalizedPosition: 0.25 with 200 hidden units puts the content's minimum 50
  // below the view's. The value is not limited to 0 to 1.
  const float contentMin = At(view.min, axis) - value * hidden;
  Vector2 position = rect->AnchoredPosition();
  const float moved = At(position, axis) + contentMin - At(c.min, axis);
  if (std::fabs(moved - At(position, axis)) <= 0.01f) return;
  At(position, axis) = moved;
  rect->SetAnchoredPosition(position);
  // Otherwise a glide still running would carry the content away from the place just set.
  At(velocity_, axis) = 0.f;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!IsActiveAndEnabled() || !content) return;
  // Taken in the view's space, which does not move with the content, so the drag does not feed
  // back into its own reference.
  pointerStartLocal_ = ViewRect().ScreenToLocalPoint(event.position);
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!dragging_ || !IsActiveAndEnabled() || !content) return;
  const Vector2 pointerDelta = ViewRect().ScreenToLocalPoint(event.position) - pointerStartLocal_;
  Vector2 position = contentStartPosition_ + pointerDelta;
  // ContentBounds measures the content where it stands now, so the proposed position is passed as
  // a difference from the current one.
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vector2 viewSize = ViewBounds().Size();
    // The offset has already pulled the content back to the edge; this returns a damped part of
    // the stretch. Dragged 100 past the edge of a view 200 long, the content rests about 43 past
    // it.
    if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  // Later OnDrag calls are ignored until a new OnBeginDrag.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* rect = content.Get();
  if (!rect) return;
  // Unscaled: a paused game still scrolls its menus.
  const float dt = Time::UnscaledDeltaTime();
  // A zero dt would divide by zero in the drag velocity; the change check below still runs.
  if (dt > 0.f) {
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
      Vector2 position = rect->AnchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        // Chosen for each axis separately: one can spring back from its edge while the other
        // glides.
        if (movementType == MovementType::Elastic && At(offset, axis) != 0.f) {
          float speed = At(velocity_, axis);
          At(position, axis) =
              SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
          At(velocity_, axis) = std::fabs(speed) < 1.f ? 0.f : speed;
        } else if (inertia) {
          // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
          // of 100 falls to 13.5 after one second.
          At(velocity_, axis) *= std::pow(decelerationRate, dt);
          if (std::fabs(At(velocity_, axis)) < 1.f) At(velocity_, axis) = 0.f;
          At(position, axis) += At(velocity_, axis) * dt;
        } else {
          At(velocity_, axis) = 0.f;
        }
      }
      // The step is corrected before it is written, so clamped content is not placed past the edge
      // first.
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - rect->AnchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && hasPrevious_) {
      const Vector2 dragVelocity = (rect->AnchoredPosition() - prevPosition_) / dt;
      // Blends towards the latest drag speed, by 16% at a dt of 0.016 and fully from 0.1 up, so
      // one uneven frame does not decide the release speed.
      const float t = std::min(1.f, dt * 10.f);
      velocity_ = velocity_ + (dragVelocity - velocity_) * t;
    }
  }
  const Vector2 position = rect->AnchoredPosition();
  const Bounds contentBounds = ContentBounds();
  const Bounds viewBounds = ViewBounds();
  // Comparing the bounds as well reports a resize of the view or content that left the position
  // alone.
  const bool moved = !hasPrevious_ || position != prevPosition_ || contentBounds != prevContentBounds_ ||
                     viewBounds != prevViewBounds_;
  prevPosition_ = position;
  prevContentBounds_ = contentBounds;
  prevViewBounds_ = viewBounds;
  const bool first = !hasPrevious_;
  hasPrevious_ = true;
  // The first pass only fills the snapshot. The snapshot is stored before listeners run, so a
  // scroll made by a listener is noticed next frame.
  if (moved && !first) onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine
