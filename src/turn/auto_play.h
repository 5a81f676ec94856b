#pragma once
// The automatic player the turn loop serves (the launcher's automatic run, the editor's test
// series): whether the wait for a tap taps the hint block by itself, and who hears how each try
// of a stage ended. The world keeps it, so it outlives the scenes of a series.

#include <functional>

#include "engine/core/world.h"

namespace game {

class AutoPlay : public engine::WorldSystem {
 public:
  static AutoPlay& Of(engine::World& world) { return world.GetSystem<AutoPlay>(); }

  bool tapsByItself = false;
  // Called as a try ends: the stage number, whether it was cleared and the moves left then.
  std::function<void(int stage, bool cleared, int movesLeft)> onStageEnd;
};

}  // namespace game
