#pragma once
// A falling block's world position, read and written as its transform would read and write it.
// The blocks hang from the board's blocks root, which is moved but neither turned nor scaled:
// under such a root the transform's step is one addition (or subtraction) per axis, done here
// without the walk over the parents, with the same float results. Any other parent takes the walk.

#include "engine/core/transform.h"

namespace game {

class FallPosition {
 public:
  explicit FallPosition(engine::Transform& t) : t_(t), root_(PlainRoot(t)) {}

  engine::Vector3 Get() const {
    if (!root_) return t_.Position();
    const engine::Vector3 at = t_.LocalPosition();
    const engine::Vector3 o = root_->LocalPosition();
    return {at.x + o.x, at.y + o.y, at.z + o.z};
  }
  void Set(engine::Vector3 world) {
    if (!root_) {
      t_.SetPosition(world);
      return;
    }
    const engine::Vector3 o = root_->LocalPosition();
    t_.SetLocalPosition({world.x - o.x, world.y - o.y, world.z - o.z});
  }

 private:
  static const engine::Transform* PlainRoot(const engine::Transform& t) {
    const engine::Transform* parent = t.Parent();
    return parent && !parent->Parent() && parent->IsPlain() ? parent : nullptr;
  }

  engine::Transform& t_;
  const engine::Transform* root_;  // null: the transform's own walk
};

}  // namespace game
