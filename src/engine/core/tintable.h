#pragma once
// Anything with a colour a tween can fade: sprite renderers, UI images and texts, text meshes,
// and canvas groups (by their alpha).

#include "engine/core/math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
