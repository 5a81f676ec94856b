#pragma once
// What plays the sound: the SDL backend implements this; without one (headless) the sources
// only keep their state. Sources are named by id; a volume is final, with the source's mute
// and the listener's volume already applied, from 0 to 1.

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

using AudioSourceId = std::uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip from its beginning as the source's own, replacing the one it had;
  // its one-shots go on.
  virtual void Play(AudioSourceId source, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  // Plays the clip once on top of whatever the source plays.
  virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float pitch) = 0;
  // Ends everything the source plays, one-shots included.
  virtual void Stop(AudioSourceId source) = 0;
  virtual void Pause(AudioSourceId source) = 0;
  virtual void UnPause(AudioSourceId source) = 0;
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  // The listener's pause: while set, nothing plays on.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
