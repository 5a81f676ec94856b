/*
 * Converts points, rotations and scales between an object's own space and the world by walking the
 * parent chain, and edits the ordered lists that own the objects. An object sits in its parent's
 * child list or, as a root, in its scene's, and SiblingList picks which one from the parent
 * pointer. Reparenting must therefore leave the old list before that pointer changes. Whatever
 * writes rotation or scale must refresh the plain flag, which the point conversions trust.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
namespace {
Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0.f) return v;
  const float r = degrees * mathf::kDeg2Rad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A zero scale has no inverse; the result is 0 rather than an infinity that would spread into
// positions.
float SafeDiv(float a, float b) {
  return b == 0.f ? 0.f : a / b;
}
// The same quotient; most objects are unscaled, and a division by one (which gives `a` exactly)
// would still wait for the divider on every tweened move.
float DivByScale(float a, float scale) {
  return scale == 1.f ? a : SafeDiv(a, scale);
}
}  // namespace

// Climbs from this transform to the root, at each level scaling, then turning, then moving. With
// scale 2, a turn of 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then
// (5, 2).
Vector3 Transform::TransformPoint(Vector3 p) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t->plain_) {
      p = Vector3{p.x + t->localPosition_.x, p.y + t->localPosition_.y, p.z + t->localPosition_.z};
      continue;
    }
    Vector2 scaled{p.x * t->localScale_.x, p.y * t->localScale_.y};
    Vector2 turned = Rotate(scaled, t->localEuler_.z);
    p = Vector3{turned.x + t->localPosition_.x, turned.y + t->localPosition_.y,
                p.z * t->localScale_.z + t->localPosition_.z};
  }
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // The root's step first, down to this one; by recursion, since this runs for every tweened move.
  if (parent_) p = parent_->InverseTransformPoint(p);
  if (plain_) return Vector3{p.x - localPosition_.x, p.y - localPosition_.y, p.z - localPosition_.z};
  // Undoes the forward step in reverse order: move, turn, scale.
  const Vector2 moved{p.x - localPosition_.x, p.y - localPosition_.y};
  const Vector2 turned = Rotate(moved, -localEuler_.z);
  return Vector3{DivByScale(turned.x, localScale_.x), DivByScale(turned.y, localScale_.y),
                 DivByScale(p.z - localPosition_.z, localScale_.z)};
}

// Only the turn about z adds up along the chain; x and y are this object's own.
Vector3 Transform::EulerAngles() const {
  Vector3 e = localEuler_;
  for (const Transform* t = parent_; t; t = t->parent_) e.z += t->localEuler_.z;
  return e;
}

void Transform::SetEulerAngles(Vector3 world) {
  float parentZ = parent_ ? parent_->EulerAngles().z : 0.f;
  localEuler_ = Vector3{world.x, world.y, world.z - parentZ};
  NotePlain();
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) {
    s = Vector3{s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
  }
  return s;
}

ObjectList& Transform::SiblingList() const {
  if (parent_) return parent_->children_;
  Scene* scene = owner_->scene_;
  assert(scene && "a root object belongs to a scene");
  return scene->roots_;
}

// A parent that is this transform or lies below it is refused with nothing changed. The present
// parent only moves the object to the end of its list.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) {
    SetAsLastSibling();
    return;
  }
  for (Transform* t = parent; t; t = t->parent_) {
    if (t == this) return;  // would make a cycle
  }
  // Read while the old parent is still in place; afterwards these would give values under the new
  // one.
  const Vector3 worldPos = Position();
  const Vector3 worldEuler = EulerAngles();
  const Vector3 worldScale = LossyScale();
  Scene* scene = owner_->scene();

  auto& from = SiblingList();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == owner_; });
  assert(it != from.end());
  // Ownership is taken out first, so the erase drops an empty pointer and not the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);

  parent_ = parent;
  if (owner_->laidOut_) NoteTreeChange();
  if (parent) {
    owner_->scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    owner_->scene_ = scene ? scene : &owner_->world().ActiveScene();
    owner_->scene_->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    // Works against the new parent, already set above. For the scale, a world scale of 2 under a
    // parent of 4 becomes a local 0.5.
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    localScale_ = Vector3{SafeDiv(worldScale.x, parentScale.x), SafeDiv(worldScale.y, parentScale.y),
                          SafeDiv(worldScale.z, parentScale.z)};
    NotePlain();
  }
  owner_->RefreshActive(parent ? parent->owner_->ActiveInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return &children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::SiblingIndex() const {
  const auto& list = SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == owner_) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  int current = SiblingIndex();
  if (current < 0) return;
  // The index is the final place, counted after removal: moving A to 1 in A B C gives B A C.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  std::unique_ptr<GameObject> self = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

// Takes the first child of each name and does not go back to try a later one of the same name. An
// empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->Name() == name) {
        next = &child->transform();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
