#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {
  ++world_->objectCount_;
}

GameObject::~GameObject() {
  // Freed without teardown callbacks (world shutdown, scene unload after teardown): still
  // leave nothing behind that points here.
  for (auto& c : components_) {
    c->StopAllCoroutines();
    world_->Unregister(*c);
  }
  --world_->objectCount_;
}

Scene* GameObject::scene() const {
  const Transform* t = &transform_;
  while (t->Parent()) t = t->Parent();
  return t->gameObject().scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  if (components_.empty()) components_.reserve(4);  // most objects get a few: one allocation
  components_.push_back(std::move(component));
  world_->Register(c);
  if (activeInHierarchy_) world_->ComponentActivated(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* parent = transform_.Parent();
  RefreshActive(parent ? parent->gameObject().ActiveInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add components or children: walk by index and by handle.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyPending_) continue;
    if (now) {
      world_->ComponentActivated(c);
    } else {
      world_->ComponentDeactivated(c);
    }
  }
  if (transform_.ChildCount() == 0) return;
  // Handed out by the object memory: objects are shown and hidden many times a play.
  std::vector<Handle<GameObject>, object_memory::Allocator<Handle<GameObject>>> children;
  children.reserve(static_cast<std::size_t>(transform_.ChildCount()));
  for (int i = 0; i < transform_.ChildCount(); ++i) children.emplace_back(&transform_.GetChild(i)->gameObject());
  for (auto& child : children) {
    if (GameObject* o = child.Get(); o && o->transform_.Parent() == &transform_) {
      o->RefreshActive(activeInHierarchy_);
    }
  }
}

void GameObject::Recycle() {
  BumpIncarnation();
  // Handles to this object, kept by its children's layout, go empty.
  for (int i = 0; i < transform_.ChildCount(); ++i) {
    if (transform_.GetChild(i)->gameObject().laidOut_) {
      Transform::NoteTreeChange();
      break;
    }
  }
  // What the world was asked to do before the recycle still happens: the requests held the old
  // handles.
  if (destroyPending_) world_->pendingDestroy_.emplace_back(this);
  for (auto& c : components_) {
    c->BumpIncarnation();
    c->OnRecycle();
    if (c->destroyPending_) world_->pendingComponentDestroy_.emplace_back(c.get());
    if (c->enableCalled_ && !c->started_) world_->startQueue_.emplace_back(c.get());
  }
  for (int i = 0; i < transform_.ChildCount(); ++i) transform_.GetChild(i)->gameObject().Recycle();
}

}  // namespace engine
