#pragma once
// The obstacle phase's totals that map building sets for each new board: the lava and cloud
// hit points the board holds.

namespace game {

class ObstacleLogic {
 public:
  inline static int LavaCount = 0;
  inline static int BandageCount = 0;
};

}  // namespace game
