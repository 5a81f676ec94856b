#pragma once
// The loading gauge: at the end of every frame its fill grows by 0.05 toward the target the
// loader sets, and once the fill has reached the target it says so. The fill never shrinks.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace game {

class LoadingBarController : public engine::Component {
 public:
  static constexpr int kPercentPerFrame = 5;

  engine::Handle<engine::Image> _mImage;
  int _Persent = 0;        // the target, in percent
  bool _Checking = false;  // the fill has reached the target; the loader clears it

  float FillAmount() const { return static_cast<float>(filledPercent_) / 100.f; }

  void Awake() override;

 private:
  engine::Routine LoadingBarCheck();

  // In whole percent, so that twelve steps of 0.05 reach 0.6 exactly.
  int filledPercent_ = 0;
};

}  // namespace game
