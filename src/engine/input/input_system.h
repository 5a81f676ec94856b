#pragma once
// The pointer and the keys of the current frame. A backend or a test pushes events; they are
// applied in order in the next frame's input phase, which also routes the pointer to the 2D
// colliders (OnMouseDown/Up/UpAsButton/Enter/Over/Exit/Drag) unless an interceptor takes it.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/input/collider_pointer_router.h"

namespace engine {

enum class Key { Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };
enum class PointerPhase { Down, Move, Up };

// Screen positions are pixels with the origin at the bottom left, y up.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  Vector2 screenPosition;
};

// Takes pointer events before the 2D colliders do (the UI event system). When it consumes a Down,
// the Move and Up events of that press go to it too and colliders see none of them.
class PointerInterceptor {
 public:
  virtual ~PointerInterceptor() = default;
  virtual bool InterceptPointer(const PointerEvent& event) = 0;  // true: consumed
};

class InputSystem : public WorldSystem {  // world.GetSystem<InputSystem>(); drains its queue in OnInput
 public:
  void PushPointer(PointerEvent event);
  void PushKey(Key key, bool down);
  void PushText(std::string utf8);
  void SetInterceptor(PointerInterceptor* interceptor);  // non-owning; the interceptor clears it when it goes

  // Only button 0 (the pointer) exists.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MousePosition() const;

  // Down and Up are the frames in which the key changed; a repeated Down while held is not.
  bool GetKeyDown(Key key) const;
  bool GetKey(Key key) const;
  bool GetKeyUp(Key key) const;
  const std::string& InputString() const;  // text typed this frame

  void OnInput() override;

 private:
  static constexpr int kKeyCount = static_cast<int>(Key::End) + 1;
  struct KeyEvent {
    Key key;
    bool down;
  };
  struct TextEvent {
    std::string utf8;
  };
  struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  using Event = std::variant<PointerEvent, KeyEvent, TextEvent>;

  void ApplyPointer(const PointerEvent& event);
  void ApplyKey(KeyEvent event);

  std::vector<Event> queue_;
  PointerInterceptor* interceptor_ = nullptr;
  enum class PressOwner { None, Interceptor, Colliders };
  PressOwner pressOwner_ = PressOwner::None;
  ColliderPointerRouter colliders_;
  KeyState pointer_;
  KeyState keys_[kKeyCount];
  Vector2 mousePosition_{};
  // The last position an event gave the colliders (events the interceptor takes do not).
  Vector2 colliderPosition_{};
  bool colliderPositionKnown_ = false;
  std::string inputString_;
};

}  // namespace engine
