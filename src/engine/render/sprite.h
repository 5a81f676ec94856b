#pragma once
// A named picture of the generated atlas. Game code passes sprites around by shared pointer;
// the backend draws them by name.

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Sprite {
  std::string name;
  Vector2 size{1.f, 1.f};     // in scene units at scale 1
  Vector2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle
  float pixelsPerUnit = 100.f;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
