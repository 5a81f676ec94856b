/*
 * Keeps a list of registered toggles and enforces that one being on excludes the rest. The queries
 * and bulk changes go through Members, which resolves the handles and leaves out dead toggles. A
 * toggle that turns on reports to NotifyToggleOn, which calls back into Set on the others, and
 * Start settles the initial state.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const auto& handle : toggles_) {
    if (Toggle* t = handle.Get()) members.push_back(t);
  }
  return members;
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : Members()) {
    if (t->IsOn()) on.push_back(t);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  // Raised for the loop because a group that forbids switching off would keep its last lit toggle
  // on.
  allowSwitchOff = true;
  for (Toggle* t : Members()) t->Set(false, sendCallback);
  allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  const bool known = std::any_of(toggles_.begin(), toggles_.end(), [&](const auto& h) { return h.Get() == &toggle; });
  if (!known) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Handles of destroyed toggles are swept out here too.
  std::erase_if(toggles_, [&](const auto& h) { return !h.Get() || h.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Handles: a listener may destroy a toggle of the group.
  std::vector<Handle<Toggle>> others;
  for (Toggle* t : Members()) {
    if (t != &toggle) others.emplace_back(t);
  }
  for (auto& handle : others) {
    if (Toggle* t = handle.Get()) t->Set(false, sendCallback);
  }
}

void ToggleGroup::Start() {
  if (allowSwitchOff) return;
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    std::vector<Toggle*> members = Members();
    if (!members.empty()) members.front()->SetIsOn(true);
    return;
  }
  // The earliest registered of several lit toggles stays on.
  if (on.size() > 1) NotifyToggleOn(*on.front());
}

}  // namespace engine
