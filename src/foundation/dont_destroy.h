#pragma once
// Keeps its object alive across scene loads.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

class DontDestroy : public engine::Component {
 public:
  void Start() override { world().DontDestroyOnLoad(gameObject()); }
};

}  // namespace game
