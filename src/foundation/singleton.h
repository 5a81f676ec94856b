#pragma once
// The accessor of the scene-resident managers: finds the one active component of type T in
// the loaded scenes, keeps a weak handle to it, and finds again once that one is gone. It
// never creates a manager, so optional managers read as nullptr when the scene has none.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* GetInstance() {
    if (!instance) {
      const engine::World* world = engine::World::CurrentOrNull();
      instance = world ? world->FindObjectOfType<T>() : nullptr;
    }
    return instance.Get();
  }

 private:
  inline static engine::Handle<T> instance;
};

}  // namespace game
