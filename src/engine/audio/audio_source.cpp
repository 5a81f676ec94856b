/*
 * Keeps a source's own account of what is sounding and passes changes on to a backend when there
 * is one. Play and PlayOneShot start the clocks and report the source to the audio system, whose
 * frame step calls Advance to move them, retire what has run out and resend a changed volume.
 * IsPlaying is answered from these clocks, not by the backend.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {
namespace {

AudioSourceId NextId() {
  static AudioSourceId next = 0;
  return ++next;
}

}  // namespace

AudioSource::AudioSource() : id_(NextId()) {}

AudioSystem& AudioSource::System() const {
  return system_ ? *system_ : world().GetSystem<AudioSystem>();
}

AudioBackend* AudioSource::Backend() const {
  return System().BackendOrNull();
}

float AudioSource::EffectiveVolume() const {
  if (mute) return 0.f;
  return mathf::Clamp01(volume) * System().ListenerVolume();
}

void AudioSource::Awake() {
  system_ = &world().GetSystem<AudioSystem>();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Play() {
  if (!clip) {
    Log::Warning("audio source on '" + gameObject().Name() + "' has no clip; nothing played");
    return;
  }
  playing_ = true;
  paused_ = false;
  time_ = 0.f;
  System().NoteSounding(*this);
  sentVolume_ = EffectiveVolume();
  if (AudioBackend* backend = Backend()) backend->Play(id_, *clip, sentVolume_, pitch, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Warning("one-shot without a clip on '" + gameObject().Name() + "'; nothing played");
    return;
  }
  // Kept in seconds at pitch 1; Advance takes off elapsed time multiplied by the pitch, so a
  // 2-second one-shot at pitch 2 is gone after 1 second.
  oneShotsLeft_.push_back(oneShot->length);
  System().NoteSounding(*this);
  if (AudioBackend* backend = Backend()) {
    backend->PlayOneShot(id_, *oneShot, EffectiveVolume() * std::max(0.f, volumeScale), pitch);
  }
}

void AudioSource::Stop() {
  // Read before the state is cleared: the backend is told only if something was under way, so
  // disabling a silent source sends nothing.
  const bool wasSounding = IsSounding();
  playing_ = false;
  paused_ = false;
  time_ = 0.f;
  oneShotsLeft_.clear();
  if (!wasSounding) return;
  if (AudioBackend* backend = Backend()) backend->Stop(id_);
}

void AudioSource::Pause() {
  if (paused_ || (!playing_ && oneShotsLeft_.empty())) return;
  paused_ = true;
  if (AudioBackend* backend = Backend()) backend->Pause(id_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioBackend* backend = Backend()) backend->UnPause(id_);
}

bool AudioSource::IsPlaying() const {
  return !paused_ && (playing_ || !oneShotsLeft_.empty());
}

void AudioSource::Advance(float seconds) {
  if (!paused_ && seconds > 0.f) {
    const float played = seconds * std::fabs(pitch);
    if (playing_ && clip) {
      time_ += played;
      if (loop) {
        // Carries the overshoot into the next pass: 0.3 s on from 1.9 s in a 2 s clip lands at 0.2
        // s. A zero length is left out, as fmod would give NaN.
        if (clip->length > 0.f) time_ = std::fmod(time_, clip->length);
      } else if (time_ + kTimeSlack >= clip->length) {
        playing_ = false;
        time_ = 0.f;
      }
    }
    if (!oneShotsLeft_.empty()) {
      for (float& left : oneShotsLeft_) left -= played;
      std::erase_if(oneShotsLeft_, [](float left) { return left <= kTimeSlack; });
    }
  }
  // Outside the pause check, so a new volume, mute or listener volume reaches the backend even
  // while the source is paused.
  const float effective = EffectiveVolume();
  if (effective != sentVolume_) {
    sentVolume_ = effective;
    if (AudioBackend* backend = Backend()) backend->SetVolume(id_, effective);
  }
}

}  // namespace engine
