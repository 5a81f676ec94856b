/*
 * Queues pointer, key and text events as they are pushed and applies them in arrival order once
 * per OnInput. The getters read the state that pass leaves, so a pushed event shows only after the
 * next OnInput. Pointer events are offered to the interceptor first, and the colliders get those
 * that press ownership leaves to them.
 */
#include "engine/input/input_system.h"

#include <type_traits>
#include <utility>

namespace engine {

void InputSystem::PushPointer(PointerEvent event) {
  queue_.emplace_back(event);
}
void InputSystem::PushKey(Key key, bool down) {
  queue_.emplace_back(KeyEvent{key, down});
}
void InputSystem::PushText(std::string utf8) {
  queue_.emplace_back(TextEvent{std::move(utf8)});
}

void InputSystem::SetInterceptor(PointerInterceptor* interceptor) {
  // With its owner gone, the rest of the press reaches the colliders unless the new interceptor
  // consumes it.
  if (interceptor != interceptor_ && pressOwner_ == PressOwner::Interceptor) pressOwner_ = PressOwner::None;
  interceptor_ = interceptor;
}

bool InputSystem::GetMouseButtonDown(int button) const {
  return button == 0 && pointer_.down;
}
bool InputSystem::GetMouseButton(int button) const {
  return button == 0 && pointer_.held;
}
bool InputSystem::GetMouseButtonUp(int button) const {
  return button == 0 && pointer_.up;
}
Vector2 InputSystem::MousePosition() const {
  return mousePosition_;
}

bool InputSystem::GetKeyDown(Key key) const {
  return keys_[static_cast<int>(key)].down;
}
bool InputSystem::GetKey(Key key) const {
  return keys_[static_cast<int>(key)].held;
}
bool InputSystem::GetKeyUp(Key key) const {
  return keys_[static_cast<int>(key)].up;
}
const std::string& InputSystem::InputString() const {
  return inputString_;
}

void InputSystem::OnInput() {
  // Down and up last for one pass, while held carries over until a release.
  pointer_.down = pointer_.up = false;
  for (KeyState& k : keys_) k.down = k.up = false;
  inputString_.clear();

  // Handlers may push more events; those belong to the next frame.
  std::vector<Event> events = std::move(queue_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  queue_.clear();
  for (const Event& event : events) {
    std::visit(
        [this](const auto& e) {
          using T = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<T, PointerEvent>) {
            ApplyPointer(e);
          } else if constexpr (std::is_same_v<T, KeyEvent>) {
            ApplyKey(e);
          } else {
            inputString_ += e.utf8;
          }
        },
        event);
  }
  // Runs in frames without events too, so drag and over continue under a resting pointer.
  if (colliderPositionKnown_) colliders_.EndOfEvents(colliderPosition_);
}

void InputSystem::ApplyPointer(const PointerEvent& event) {
  mousePosition_ = event.screenPosition;
  if (event.phase == PointerPhase::Down) {
    pointer_.down = true;
    pointer_.held = true;
  } else if (event.phase == PointerPhase::Up && pointer_.held) {
    pointer_.up = true;
    pointer_.held = false;
  }

  // A press belongs to whoever took its Down: the interceptor sees every event, but its answer
  // counts only outside a press the colliders own, so a collider always gets its release.
  const bool consumed = interceptor_ && interceptor_->InterceptPointer(event);
  if (event.phase == PointerPhase::Down) pressOwner_ = consumed ? PressOwner::Interceptor : PressOwner::Colliders;
  const bool toColliders = pressOwner_ == PressOwner::Colliders || (pressOwner_ == PressOwner::None && !consumed);
  // Cleared only after toColliders is decided, so the release still follows the owner of its
  // press.
  if (event.phase == PointerPhase::Up) pressOwner_ = PressOwner::None;
  if (!toColliders) return;
  colliderPosition_ = event.screenPosition;
  colliderPositionKnown_ = true;
  if (event.phase == PointerPhase::Down) {
    colliders_.Press(event.screenPosition);
  } else if (event.phase == PointerPhase::Up) {
    colliders_.Release(event.screenPosition);
  }
}

void InputSystem::ApplyKey(KeyEvent event) {
  const int index = static_cast<int>(event.key);
  if (index < 0 || index >= kKeyCount) return;
  KeyState& k = keys_[index];
  // Repeated downs of a held key are ignored. Down and up in one pass set both flags and leave
  // held false.
  if (event.down && !k.held) {
    k.down = true;
    k.held = true;
  } else if (!event.down && k.held) {
    k.up = true;
    k.held = false;
  }
}

}  // namespace engine
