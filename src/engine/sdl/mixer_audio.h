#pragma once
// The audio backend over SDL2_mixer: every clip of the sound table synthesised at start-up and
// played on mixer channels, each channel remembered with the source that started it, so a
// source stops, pauses and turns down only what it plays. Pitch is not applied (the mixer has
// no pitch control).

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_table.h"
#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class MixerAudio : public AudioBackend {
 public:
  // Nullptr (and a log line) when no audio device opens; the game then runs silent. With
  // `silentDevice` SDL's dummy driver takes the sound (offscreen runs have nobody to hear it).
  static std::unique_ptr<MixerAudio> Open(const SoundTable& sounds, bool silentDevice);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Play(AudioSourceId source, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float pitch) override;
  void Stop(AudioSourceId source) override;
  void Pause(AudioSourceId source) override;
  void UnPause(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetPaused(bool paused) override;

  // Channels sounding now (paused ones included), of one source or of all.
  int PlayingChannels() const;
  int PlayingChannelsOf(AudioSourceId source) const;
  bool HasClip(std::string_view name) const { return chunks_.count(std::string(name)) > 0; }

 private:
  MixerAudio() = default;
  struct Clip {
    std::vector<std::int16_t> samples;  // the chunk plays from these; declared first, freed last
    ChunkPtr chunk;
  };
  // Starts the clip on a free channel for `source`; -1 when it cannot.
  int Start(AudioSourceId source, const AudioClip& clip, float volume, bool loop);
  // The channels still playing that `source` started.
  std::vector<int> ChannelsOf(AudioSourceId source) const;

  bool opened_ = false;
  std::unordered_map<std::string, Clip> chunks_;
  std::vector<AudioSourceId> owner_;                // per channel: who started what it plays
  std::unordered_map<AudioSourceId, int> ownClip_;  // the source's own (Play) channel
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine::sdl
