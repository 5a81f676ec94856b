#pragma once
// Starts the play scene: the frame rate, the object pool's kept copies, then the turn loop.

#include "foundation/singleton.h"

namespace game {

class PlayManager : public Singleton<PlayManager> {
 public:
  void Start() override;
};

}  // namespace game
