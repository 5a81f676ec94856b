#pragma once
// A named object of a scene: an active flag, a transform with children, and components.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

using ComponentList = std::vector<std::unique_ptr<Component>, object_memory::Allocator<std::unique_ptr<Component>>>;

class GameObject final : public Trackable {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True between Destroy and the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    static_cast<Component&>(ref).classId_ = component_cast::ClassId<T>();
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyPending_) continue;
      if (auto* t = As<T>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->destroyPending_) continue;
      if (auto* t = As<T>(c.get())) found.push_back(t);
    }
    return found;
  }

  // Depth first, this object first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_.ChildCount(); ++i) {
      if (T* t = transform_.GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }

  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->Parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const ComponentList& Components() const { return components_; }

  // Makes every handle to this object, its components and its children read as empty, as a
  // pool does when it hands the object out again.
  void Recycle();

  // A layout keeps where this object sits (a rect transform on it has been laid out): moving it
  // to another parent, or handing its parent out again, is a change of the tree that the
  // canvases' walk for moved branches must see. Other objects move without waking that walk.
  void NoteLaidOut() { laidOut_ = true; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);

  // dynamic_cast<T*>(c), from the table of c's class once it has been learnt.
  template <class T>
  static T* As(Component* c) {
    const std::uint32_t id = c->classId_;
    if (id == Component::kNoClassId) return dynamic_cast<T*>(c);
    const component_cast::Table& table = component_cast::TableOf<T>();
    if (id < table.size()) {
      const std::ptrdiff_t offset = table[id];
      if (offset == component_cast::kNotA) return nullptr;
      if (offset != component_cast::kUnknown) return component_cast::At<T>(c, offset);
    }
    return component_cast::Learn<T>(c, id);
  }
  void RefreshActive(bool parentActive);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (int i = 0; i < transform_.ChildCount(); ++i) {
      transform_.GetChild(i)->gameObject().CollectInChildren<T>(found, includeInactive);
    }
  }

  World* world_;
  std::string name_;
  std::string tag_;
  Transform transform_;
  ComponentList components_;
  Scene* scene_ = nullptr;  // set on roots; children answer through their root
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool laidOut_ = false;
};

}  // namespace engine
