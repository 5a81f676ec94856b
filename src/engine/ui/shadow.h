#pragma once
// A copy of the object's graphic drawn beneath it, offset by `effectDistance` canvas units in
// `effectColor` (drop shadows under labels and icons).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Shadow : public Component {
 public:
  Color effectColor{0.f, 0.f, 0.f, 0.5f};
  Vector2 effectDistance{1.f, -1.f};
};

}  // namespace engine
