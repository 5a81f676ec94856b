#include "engine/input/collider_pointer_router.h"

#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

bool Receives(const BoxCollider2D* collider) {
  if (!collider || !collider->Enabled()) return false;
  const GameObject& object = collider->gameObject();
  return object.ActiveInHierarchy() && !object.IsDestroyPending() && !collider->IsDestroyPending();
}

// Every component of the collider's object, as long as the collider may still receive: a
// handler may deactivate or destroy the object half way.
void Send(BoxCollider2D* collider, void (Component::*event)()) {
  if (!Receives(collider)) return;
  Handle<BoxCollider2D> guard(collider);
  std::vector<Handle<Component>> targets;
  for (Component* c : collider->gameObject().GetComponents<Component>()) targets.emplace_back(c);
  for (const auto& target : targets) {
    if (!Receives(guard.Get())) return;
    if (Component* c = target.Get()) (c->*event)();
  }
}

std::tuple<int, int> SortingOf(const BoxCollider2D& collider) {
  if (const Renderer* r = collider.gameObject().GetComponent<Renderer>()) {
    return {r->SortingLayerRank(), r->sortingOrder};
  }
  return {0, 0};
}

}  // namespace

BoxCollider2D* ColliderPointerRouter::TopmostAtScreenPointOrNull(Vector2 screenPosition) {
  const Camera* camera = Camera::Main();
  if (!camera || !camera->PixelRect().Contains(screenPosition)) return nullptr;
  const Vector2 point = camera->ScreenToWorldPoint(Vector3{screenPosition.x, screenPosition.y, 0.f}).xy();
  BoxCollider2D* best = nullptr;
  std::tuple<int, int> bestSorting;
  // Creation order: on equal sorting the later one is drawn in front, so it wins.
  for (BoxCollider2D* collider : World::Current().FindObjectsOfType<BoxCollider2D>()) {
    if (!collider->Enabled() || !collider->OverlapPoint(point)) continue;
    const auto sorting = SortingOf(*collider);
    if (!best || sorting >= bestSorting) {
      best = collider;
      bestSorting = sorting;
    }
  }
  return best;
}

void ColliderPointerRouter::Press(Vector2 screenPosition) {
  BoxCollider2D* hit = TopmostAtScreenPointOrNull(screenPosition);
  // What is pressed is under the pointer: a pointer that arrives and presses within one frame
  // (a touch, a touchpad tap, a synthetic click) enters and is over the collider before its
  // press, as a mouse that moved there frames earlier would be, so a press and release in one
  // frame are a whole tap.
  HoverOver(hit);
  pressed_ = hit;
  pressedThisFrame_ = true;
  Send(hit, &Component::OnMouseDown);
}

void ColliderPointerRouter::Release(Vector2 screenPosition) {
  BoxCollider2D* pressed = pressed_.Get();
  pressed_.Reset();
  if (!Receives(pressed)) return;
  // Decided before OnMouseUp runs, which may move or hide things.
  const bool overSame = TopmostAtScreenPointOrNull(screenPosition) == pressed;
  Handle<BoxCollider2D> guard(pressed);
  Send(pressed, &Component::OnMouseUp);
  if (overSame) Send(guard.Get(), &Component::OnMouseUpAsButton);
}

void ColliderPointerRouter::EndOfEvents(Vector2 screenPosition) {
  if (!pressedThisFrame_) Send(pressed_.Get(), &Component::OnMouseDrag);
  pressedThisFrame_ = false;
  HoverOver(TopmostAtScreenPointOrNull(screenPosition));
  overSentThisFrame_.Reset();
}

void ColliderPointerRouter::HoverOver(BoxCollider2D* hit) {
  // A hovered collider that went away is forgotten without an exit, so that it enters afresh.
  if (!Receives(hovered_.Get())) hovered_.Reset();
  BoxCollider2D* previous = hovered_.Get();
  if (hit != previous) {
    Send(previous, &Component::OnMouseExit);
    hovered_ = hit;
    overSentThisFrame_.Reset();
    Send(hit, &Component::OnMouseEnter);
  }
  // Over comes once a frame, also when a press already brought the hover up to date.
  BoxCollider2D* over = hovered_.Get();
  if (!over || overSentThisFrame_ == over) return;
  overSentThisFrame_ = over;
  Send(over, &Component::OnMouseOver);
}

}  // namespace engine
