#pragma once
// Makes its toggles exclusive: turning one on turns the others off (each runs its change
// listeners). Unless switching off is allowed, the toggle that is on cannot be turned off
// except by turning another one on.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The enabled toggles of the group that are on.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

  // Toggles register while they are enabled; Toggle::SetGroup does it.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns every other toggle off; a toggle calls this when it turns on.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

  // Leaves exactly one toggle on unless switching off is allowed.
  void Start() override;

 private:
  std::vector<Toggle*> Members() const;

  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
