#pragma once
// An on/off switch. Changing it, from code or by a click, runs onValueChanged with the new
// value (the silent setter does not); in a toggle group, turning it on turns the others off.

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  // Shown while the toggle is on (the check mark).
  Handle<Graphic> graphic;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* GroupOrNull() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& event) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool IsInActiveGroup() const;

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
