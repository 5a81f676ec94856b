/*
 * Holds an on/off state, shows it by enabling a graphic and keeps it consistent with an optional
 * toggle group. Clicks and both public setters pass through Set, which applies the group's rule
 * before changing anything.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace engine {

bool Toggle::IsInActiveGroup() const {
  ToggleGroup* group = group_.Get();
  return group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* group = IsInActiveGroup() ? group_.Get() : nullptr;
  // The last toggle that is on refuses to go off in a group that must keep one on.
  if (!on && group && !group->allowSwitchOff) {
    bool another = false;
    for (Toggle* t : group->ActiveToggles()) another = another || t != this;
    if (!another) return;
  }
  isOn_ = on;
  ShowGraphic();
  // The others go off (and tell their listeners) before this one tells its own.
  if (on && group) group->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  // A disabled toggle only remembers its group; OnEnable registers it later.
  if (!group || !IsActiveAndEnabled()) return;
  group->RegisterToggle(*this);
  if (isOn_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
  // Setting the same group again unregisters first, then registers and announces a toggle that is
  // already on.
  SetGroup(group_.Get());
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

}  // namespace engine
