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
  std::vector<Handle<AudioSource>> sources;
  for (AudioSource* s : world.FindObjectsOfType<AudioSource>()) sources.emplace_back(s);
  for (const auto& handle : sources) {
    if (AudioSource* s = handle.Get()) s->Advance(dt);
  }
}

}  // namespace engine
