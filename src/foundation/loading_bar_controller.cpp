/*
 * One endless coroutine moves the fill, while the loader writes _Persent and polls _Checking.
 */
#include "foundation/loading_bar_controller.h"

#include <algorithm>

namespace game {

void LoadingBarController::Awake() {
  StartCoroutine(LoadingBarCheck());
}

engine::Routine LoadingBarController::LoadingBarCheck() {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    // Steps are whole fives, so a target of 29 stops at 30.
    if (_Persent > filledPercent_) filledPercent_ = std::min(filledPercent_ + kPercentPerFrame, 100);
    if (engine::Image* image = _mImage.Get()) image->SetFillAmount(FillAmount());
    if (_Persent <= filledPercent_) _Checking = true;
  }
}

}  // namespace game
