#pragma once
// Position, rotation and scale of a game object relative to its parent, and the ordered
// list of children, which the transform owns.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_memory.h"

namespace engine {

class GameObject;

// Children of an object, roots of a scene.
using ObjectList = std::vector<std::unique_ptr<GameObject>, object_memory::Allocator<std::unique_ptr<GameObject>>>;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    NotePlain();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    NotePlain();
  }

  // Inline: tweens and falls move blocks by their world position every frame.
  Vector3 Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
  void SetPosition(Vector3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }
  // Rotation about the view axis in degrees, in the world.
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Neither turned about the view axis nor scaled: a point goes to and from the parent's space by
  // the position alone.
  bool IsPlain() const { return plain_; }

  // Hierarchy.
  Transform* Parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: a root of its scene), as the last child.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform& Root();

  // Counts changes to the shape of the object trees that a walk looking for moved branches must
  // see (a new rect transform, a laid-out object moved to another parent, the parent of one
  // handed out again by a pool): such a walk that found nothing need not run again while the
  // count stands still. A new object alone is no such change: nothing below it can have been laid
  // out yet, and a rect transform added to it counts itself.
  static std::uint64_t TreeChanges() { return treeChanges_; }
  static void NoteTreeChange() { ++treeChanges_; }

 private:
  static inline std::uint64_t treeChanges_ = 0;

  friend class GameObject;
  friend class World;

  ObjectList& SiblingList() const;
  void NotePlain() { plain_ = localEuler_.z == 0.f && localScale_ == Vector3::One(); }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  ObjectList children_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_ = Vector3::One();
  // As most objects are (see IsPlain); the shortcut gives the very results of the full step.
  bool plain_ = true;
};

}  // namespace engine
