/*
 * Turns raw pointer events into enter, exit, down, up, click, drag and selection calls on
 * components. InterceptPointer hit-tests each event, then hands the hit to Press, Drag, Release
 * and Hover, which share pointer_ and pressActive_. Receivers are found by climbing from the hit
 * object and are called through Execute, which copes with handlers that destroy or disable things.
 * A press lasts from a Down that hits something until ForgetPress; while it lasts, moves and the
 * release belong to the interface wherever the pointer is.
 */
#include "engine/ui/event_system.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {
namespace {

// Disabled components and objects waiting to be destroyed do not count, so FindHandlerOrNull
// climbs past them to an ancestor.
template <class H>
bool Handles(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (c->IsActiveAndEnabled() && !object.IsDestroyPending() && dynamic_cast<H*>(c.get())) return true;
  }
  return false;
}

// The object itself or its nearest ancestor with an enabled component that takes H.
template <class H>
GameObject* FindHandlerOrNull(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
    if (Handles<H>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

// Calls `send` on every enabled component of the object that takes H; false when none does.
template <class H, class Send>
bool Execute(GameObject* object, Send send) {
  if (!object) return false;
  std::vector<Handle<Component>> receivers;
  for (const auto& c : object->Components()) {
    if (dynamic_cast<H*>(c.get())) receivers.emplace_back(c.get());
  }
  bool sent = false;
  // Handles: a handler may destroy or hide what the others are on.
  for (auto& handle : receivers) {
    Component* c = handle.Get();
    if (!c || !c->IsActiveAndEnabled() || c->gameObject().IsDestroyPending()) continue;
    send(*dynamic_cast<H*>(c));
    sent = true;
  }
  return sent;
}

template <class H, class Send>
GameObject* ExecuteHierarchy(GameObject* object, Send send) {
  GameObject* receiver = FindHandlerOrNull<H>(object);
  Execute<H>(receiver, send);
  return receiver;
}

// Climbs from a until it meets b or an ancestor of b; null when either is null or they share no
// root. For Panel/Button/Label and Panel/Icon it gives Panel.
GameObject* CommonAncestorOrNull(GameObject* a, GameObject* b) {
  for (Transform* t = a ? &a->transform() : nullptr; t; t = t->Parent()) {
    if (b && (&b->transform() == t || b->transform().IsChildOf(*t))) return &t->gameObject();
  }
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::CurrentOrNull() {
  World* world = World::CurrentOrNull();
  return world ? world->FindObjectOfType<EventSystem>() : nullptr;
}

void EventSystem::OnEnable() {
  world().GetSystem<InputSystem>().SetInterceptor(this);
}

void EventSystem::OnDisable() {
  // Deselecting comes first so that a focused input field still commits its text; ForgetPress then
  // drops the press without sending up or end-drag.
  SetSelectedGameObject(nullptr);
  ForgetPress();
  InputSystem* input = world().FindSystem<InputSystem>();
  if (!input) return;
  input->SetInterceptor(nullptr);
  // Another event system of a scene still loaded takes the pointer over.
  for (EventSystem* other : world().FindObjectsOfType<EventSystem>()) {
    if (other != this && other->IsActiveAndEnabled()) {
      input->SetInterceptor(other);
      break;
    }
  }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the handlers run, so a handler that asks for the selection sees the new one, and
  // selecting the same object again returns at once.
  selected_ = object;
  Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  // A deselect handler may have selected something else meanwhile; the last word counts.
  if (selected_.Get() == object) Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

EventSystem::Hit EventSystem::RaycastAt(Vector2 screenPosition) {
  const UiDrawList list = UiDrawList::Build(world());
  // The list is in drawing order, so walking it backwards meets the front graphic first. An item
  // that fails a test lets the pointer through to those behind it.
  for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    if (it->clip && !it->clip->Contains(screenPosition)) continue;
    if (!it->graphic->rectTransform().ContainsScreenPoint(screenPosition)) continue;
    return {&it->graphic->gameObject(), it->canvas->EventCameraOrNull()};
  }
  return {};
}

Graphic* EventSystem::RaycastOrNull(Vector2 screenPosition) {
  const Hit hit = RaycastAt(screenPosition);
  return hit.object ? hit.object->GetComponent<Graphic>() : nullptr;
}

bool EventSystem::InterceptPointer(const PointerEvent& event) {
  pointer_.delta = pointerKnown_ ? event.screenPosition - pointer_.position : Vector2{};
  pointer_.position = event.screenPosition;
  pointerKnown_ = true;
  const Hit hit = RaycastAt(event.screenPosition);
  pointer_.pointerCurrentRaycast = hit.object;
  switch (event.phase) {
    case PointerPhase::Down:
      if (pressActive_) Release(hit);  // a release that never came
      // Hover runs before Press so that enter precedes down even when no move came first.
      Hover(hit);
      Press(hit);
      return pressActive_;
    case PointerPhase::Move:
      Hover(hit);
      if (pressActive_) {
        Drag();
        return true;
      }
      return hit.object != nullptr;
    case PointerPhase::Up:
      if (!pressActive_) {
        Hover(hit);
        return hit.object != nullptr;
      }
      Release(hit);
      Hover(hit);
      return true;
  }
  return false;
}

void EventSystem::Press(const Hit& hit) {
  pointer_.pressPosition = pointer_.position;
  pointer_.delta = {};
  pointer_.pressEventCamera = hit.camera;
  pointer_.eligibleForClick = true;
  pointer_.dragging = false;

  // A press elsewhere takes the keyboard from an input field; a press on a widget that cannot
  // be operated selects nothing.
  GameObject* selectable = FindHandlerOrNull<SelectHandler>(hit.object);
  if (const Selectable* s = selectable ? selectable->GetComponent<Selectable>() : nullptr; s && !s->IsInteractable()) {
    selectable = nullptr;
  }
  // Runs for a miss too: a press on empty space clears the selection, which ends text editing.
  SetSelectedGameObject(selectable);
  if (!hit.object) return;

  pressActive_ = true;
  pointer_.rawPointerPress = hit.object;
  GameObject* pressed =
      ExecuteHierarchy<PointerDownHandler>(hit.object, [&](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // An object that takes clicks but not presses must still be remembered, or Release would have
  // nothing to compare and send no click.
  if (!pressed) pressed = FindHandlerOrNull<PointerClickHandler>(hit.object);
  pointer_.pointerPress = pressed;
  // Looked up apart from the press receiver: with a button in a scrolling list, the button can
  // hold the press and the list the drag.
  GameObject* dragged = FindHandlerOrNull<DragHandler>(hit.object);
  pointer_.pointerDrag = dragged;
  Execute<InitializePotentialDragHandler>(
      dragged, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::Drag() {
  GameObject* dragged = pointer_.pointerDrag.Get();
  if (!dragged) return;
  // Measured in a straight line from the press, not summed along the path: at a threshold of 10, a
  // move of (6, 8) has length 10 and starts the drag.
  if (!pointer_.dragging && (pointer_.position - pointer_.pressPosition).Magnitude() >= pixelDragThreshold) {
    Execute<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    pointer_.dragging = true;
    // Dragging a list by one of its buttons must not press the button.
    if (GameObject* pressed = pointer_.pointerPress.Get(); pressed != dragged) {
      // The pressed object gets its up now; with pointerPress reset below, Release sends it
      // neither a second up nor a click.
      Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
      pointer_.eligibleForClick = false;
      pointer_.pointerPress.Reset();
      pointer_.rawPointerPress.Reset();
    }
  }
  if (pointer_.dragging) {
    // Read again because OnBeginDrag may have destroyed the object. The move that starts a drag
    // also sends the first OnDrag.
    if (GameObject* still = pointer_.pointerDrag.Get()) {
      Execute<DragHandler>(still, [&](DragHandler& h) { h.OnDrag(pointer_); });
    }
  }
}

void EventSystem::Release(const Hit& hit) {
  GameObject* pressed = pointer_.pointerPress.Get();
  Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
  GameObject* clicked = FindHandlerOrNull<PointerClickHandler>(hit.object);
  // The release must land on the same receiver as the press. The handle is read once more since
  // OnPointerUp may have destroyed the object or ended the press.
  if (pressed && pressed == clicked && pointer_.eligibleForClick && pointer_.pointerPress.Get() == pressed) {
    Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  if (pointer_.dragging) {
    Execute<EndDragHandler>(pointer_.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(pointer_); });
  }
  ForgetPress();
}

// Sends no events, and leaves pointerEnter alone so that hovering carries on across presses.
void EventSystem::ForgetPress() {
  pressActive_ = false;
  pointer_.pointerPress.Reset();
  pointer_.rawPointerPress.Reset();
  pointer_.pointerDrag.Reset();
  pointer_.pressEventCamera.Reset();
  pointer_.eligibleForClick = false;
  pointer_.dragging = false;
}

void EventSystem::Hover(const Hit& hit) {
  GameObject* old = pointer_.pointerEnter.Get();
  if (old == hit.object) return;
  GameObject* common = CommonAncestorOrNull(old, hit.object);
  pointer_.pointerEnter = hit.object;
  pointer_.enterEventCamera = hit.camera;
  // Exits from the old object up to (not including) what both share, then enters likewise.
  std::vector<Handle<GameObject>> leaving;
  for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->Parent()) {
    leaving.emplace_back(&t->gameObject());
  }
  std::vector<Handle<GameObject>> entering;
  for (Transform* t = hit.object ? &hit.object->transform() : nullptr; t && &t->gameObject() != common;
       t = t->Parent()) {
    entering.emplace_back(&t->gameObject());
  }
  // Both lists are complete before the first call, because a handler may change parents. Moving
  // from a button to its own panel exits the button and enters nothing.
  for (auto& o : leaving)
    Execute<PointerExitHandler>(o.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
  for (auto& o : entering) {
    Execute<PointerEnterHandler>(o.Get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
  }
}

}  // namespace engine
