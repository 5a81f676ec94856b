#pragma once
// Base of the widgets the player operates (buttons, toggles, input fields): whether it takes
// input, its state under the pointer, and the colour tint of that state on its target graphic.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic the tint goes on; the object's own graphic when none is set.
  Handle<Graphic> targetGraphic;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it allow input.
  bool IsInteractable() const;
  SelectionState CurrentSelectionState() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  bool IsSelected() const { return selected_; }
  // Puts the tint of the current state on the target graphic.
  void ApplyTransition();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  // Asked every frame: the groups above are looked up again only when the trees changed.
  mutable CanvasGroup::Above groupsAbove_;
};

}  // namespace engine
