#pragma once
// The loading scene's start-up: the main scene loads in the background with its activation held
// while the player's data, the services, the game data and the language come up one step at a
// time, each step setting the gauge's next target and waiting until the gauge has filled to it.
// At 90 % the main scene may activate.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "foundation/loading_bar_controller.h"

namespace game {

class LoadManager : public engine::Component {
 public:
  static constexpr const char* kMainSceneName = "MainScene";

  engine::Handle<LoadingBarController> LoadingGauge;
  // Starts the games service and the analytics package, each where the scene has it.
  std::function<void()> startServices;

  void Start() override;

 private:
  engine::Routine LoadAsyncScene();
  // Waits until the gauge has reached its target (at once without a gauge).
  engine::Routine WaitForGauge();
  void ClearGauge();
  void SetGaugeTarget(int percent);

  std::shared_ptr<engine::AsyncOperation> mainScene_;
};

}  // namespace game
