#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {
Color Multiply(Color c, float m) {
  return {c.r * m, c.g * m, c.b * m, c.a * m};
}
}  // namespace

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableAt(gameObject(), groupsAbove_);
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic || transition != Transition::ColorTint) return;
  Color tint = colors.normalColor;
  switch (CurrentSelectionState()) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  graphic->SetTransitionTint(Multiply(tint, colors.colorMultiplier));
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  ApplyTransition();
}

void Selectable::OnEnable() {
  ApplyTransition();
}

void Selectable::OnDisable() {
  // A widget hidden under the pointer must not come back pressed or highlighted.
  pointerInside_ = false;
  pointerDown_ = false;
  ApplyTransition();
}

// Canvas groups change without telling their widgets: the tint follows them here, once a frame.
// The tint is only ever seen, so a world that never draws leaves it; every state the widget
// answers to is worked out when asked.
void Selectable::LateUpdate() {
  if (world().Draws()) ApplyTransition();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyTransition();
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyTransition();
}

}  // namespace engine
