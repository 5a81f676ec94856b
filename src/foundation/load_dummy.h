#pragma once
// The first scene's only work: a moment after the game starts it hands over to the loading
// scene.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class LoadDummy : public engine::Component {
 public:
  static constexpr float kWaitSeconds = 0.1f;
  static constexpr const char* kLoadSceneName = "LoadScene";

  void Start() override;

 private:
  engine::Routine Dummy();
};

}  // namespace game
