#pragma once
// Plays clips on an object: its own clip (Play, looping or not) and any number of one-shots on
// top. Headless it keeps the timeline only, so IsPlaying turns false once the clip's length
// (divided by the pitch) has run, unless it loops; a source with one-shots still sounding
// counts as playing. Deactivating or destroying the object stops it.

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource();

  AudioClipPtr clip;
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  // The clip from its start (a source without a clip logs and plays nothing).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
  bool IsPlaying() const;
  // Its clip or a one-shot is under way, paused or not.
  bool IsSounding() const { return playing_ || !oneShotsLeft_.empty(); }
  bool IsPaused() const { return paused_; }
  // Seconds into the source's own clip.
  float Time() const { return time_; }
  AudioSourceId Id() const { return id_; }

  // The volume the backend gets: mute and the listener applied.
  float EffectiveVolume() const;
  // One step of the timeline, and the volume sent again when it changed; the audio system
  // calls it every frame.
  void Advance(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  AudioBackend* Backend() const;
  // The world's audio system, known from Awake on: every frame's step reads its volume.
  AudioSystem& System() const;

  AudioSystem* system_ = nullptr;
  AudioSourceId id_;
  float time_ = 0.f;
  bool playing_ = false;
  bool paused_ = false;
  std::vector<float> oneShotsLeft_;  // seconds left of each one-shot
  float sentVolume_ = -1.f;
  bool listed_ = false;  // in the audio system's list of sources that may be sounding
};

}  // namespace engine
