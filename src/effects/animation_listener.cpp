/*
 * Answers only the "Play" event: its integer picks a clip name, and an empty name means silence.
 */
#include "effects/animation_listener.h"

#include "effects/effect_sounds.h"
#include "foundation/sound_manager.h"

namespace game {

void AnimationListener::Play(int n) {
  const std::string_view clip = NumberedSoundName(n);
  if (!clip.empty()) PlaySound(clip);
}

void AnimationListener::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "Play") Play(event.intParameter);
}

}  // namespace game
