#pragma once
// Every sprite of the atlas by name, for the whole process: the atlas loader adds them, game
// code and scene builders look them up.

#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class SpriteLibrary {
 public:
  // Replaces a sprite of the same name; pointers to the old one stay valid.
  static SpritePtr Add(Sprite sprite);
  // nullptr for an unknown name; callers decide the fallback.
  static SpritePtr Get(std::string_view name);
};

}  // namespace engine
