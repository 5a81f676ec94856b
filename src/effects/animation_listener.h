#pragma once
// Plays a numbered sound for an animation event ("Play" with the number as its integer): popups,
// the roulette and the flying mission items use it.

#include "engine/core/component.h"

namespace game {

class AnimationListener : public engine::Component {
 public:
  // The sound of that number (see NumberedSoundName); 25 and numbers outside the table play
  // nothing, and nothing plays where the scene has no sound manager.
  void Play(int n);

  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
