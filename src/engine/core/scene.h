#pragma once
// A loaded scene: its name and the root objects it owns.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const { return roots_.at(static_cast<std::size_t>(index)).get(); }

 private:
  friend class World;
  friend class Transform;
  std::string name_;
  ObjectList roots_;
};

// The background load of a scene: progress runs to 0.9 and holds there until activation is
// allowed; the scene then replaces the active one at the end of the frame.
struct AsyncOperation {
  std::string sceneName;
  float progress = 0.f;
  bool allowSceneActivation = true;
  bool isDone = false;
};

}  // namespace engine
