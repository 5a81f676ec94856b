#pragma once
// The touch area behind the board: a release over it answers a TOUCH chapter of the tutorial.
// The tutorial switches its collider on only while a TOUCH chapter runs.

#include "engine/core/component.h"

namespace game {

class TutorialBackGround : public engine::Component {
 public:
  void OnMouseUpAsButton() override;
};

}  // namespace game
