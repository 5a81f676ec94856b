#include "engine/audio/audio_system.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

namespace engine {

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = mathf::Clamp01(volume);
}

void AudioSystem::SetListenerPaused(bool paused) {
  if (paused == listenerPaused_) return;
  listenerPaused_ = paused;
  if (backend_) backend_->SetPaused(paused);
}

void AudioSystem::OnAnimate() {
  World& world = World::Current();
  const float dt = listenerPaused_ ? 0.f : world.time().unscaledDeltaTime;
  // A step only moves timelines and sends volumes: nothing comes or goes while the list is walked.
  world.FindObjectsOfType(sources_);
  for (AudioSource* s : sources_) s->Advance(dt);
}

}  // namespace engine
