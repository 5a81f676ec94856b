#include "engine/audio/audio_system.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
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

void AudioSystem::NoteSounding(AudioSource& source) {
  // With a backend every frame searches the world instead, and nothing would prune the list.
  if (backend_ || source.listed_) return;
  source.listed_ = true;
  sounding_.emplace_back(&source);
}

void AudioSystem::OnAnimate() {
  World& world = World::Current();
  const float dt = listenerPaused_ ? 0.f : world.time().unscaledDeltaTime;
  if (backend_) {
    // A step only moves timelines and sends volumes: nothing comes or goes while the list is walked.
    world.FindObjectsOfType(sources_);
    for (AudioSource* s : sources_) s->Advance(dt);
    return;
  }
  // Each source's step touches only its own timeline, so the order of the walk does not matter;
  // the sources stepped are the ones a search of the world would find (on an active object, not
  // on the way out), as above.
  std::erase_if(sounding_, [dt](const Handle<AudioSource>& handle) {
    AudioSource* s = handle.Get();
    if (!s) return true;
    const GameObject& object = s->gameObject();
    if (!s->IsDestroyPending() && !object.IsDestroyPending() && object.ActiveInHierarchy()) s->Advance(dt);
    if (s->IsSounding()) return false;
    s->listed_ = false;
    return true;
  });
}

}  // namespace engine
