#pragma once
// The automatic player the turn loop serves (the launcher's automatic run, the editor's test
// series): whether the wait for a tap taps the hint block by itself, who hears how each try of a
// stage ended, and, in a series over several stages, what to play next. The world keeps it, so it
// outlives the scenes of a series.

#include <functional>
#include <string>

#include "engine/core/world.h"

namespace game {

// The scene a series goes on with, and the curtain's picture on the way.
struct SeriesStep {
  std::string scene;
  int image = 0;
};

class AutoPlay : public engine::WorldSystem {
 public:
  static AutoPlay& Of(engine::World& world) { return world.GetSystem<AutoPlay>(); }

  bool tapsByItself = false;
  // Called as a try ends: the stage number, whether it was cleared and the moves left then.
  std::function<void(int stage, bool cleared, int movesLeft)> onStageEnd;
  // Set while a test series over several stages runs: chooses the next play (the same stage
  // again, the next one, or the end of the series) when a try reaches its result.
  std::function<SeriesStep()> nextPlay;

  bool IsSeries() const { return static_cast<bool>(nextPlay); }
};

}  // namespace game
