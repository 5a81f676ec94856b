/*
 * Turns the sound table into ready clips once, in Open, then plays them on a fixed set of mixer
 * channels. Play and PlayOneShot both go through Start, which writes the source into owner_ for
 * the channel the mixer picked. Stop, Pause, UnPause and SetVolume find their channels again
 * through ChannelsOf. Entries in owner_ are not cleared when a sound ends, so an entry counts only
 * while its channel still plays.
 */
#include "engine/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/sdl/sound_synth.h"

namespace engine::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kMixChannels = 32;  // effects overlapping at once, music included
constexpr AudioSourceId kNobody = 0xFFFFFFFFu;

int MixVolume(float volume) {
  // Clamped first, then scaled to the mixer's 0 to 128: 0.5 gives 64, and 1.7 gives 128.
  return static_cast<int>(std::lround(mathf::Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(const SoundTable& sounds, bool silentDevice) {
  std::unique_ptr<MixerAudio> audio(new MixerAudio());
  // The hint has to be set before the audio subsystem starts, as that is when SDL picks its
  // driver.
  if (silentDevice) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silent");
    QuitSdlIfUnused();
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
    Log::Warning(std::string("sound: cannot open the mixer (") + Mix_GetError() + "); the game runs silent");
    // opened_ is still false, so the destructor will undo nothing: the subsystem started above is
    // closed by hand.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    QuitSdlIfUnused();
    return nullptr;
  }
  audio->opened_ = true;
  Mix_AllocateChannels(kMixChannels);
  audio->owner_.assign(kMixChannels, kNobody);
  for (const SoundRecipe& recipe : sounds.Clips()) {
    Clip& clip = audio->chunks_[recipe.name];
    clip.samples = Synthesize(recipe, kRate, kChannels);
    // The mixer does not copy the samples: the chunk points into the vector, which must not be
    // resized while the chunk lives. The length is in bytes.
    clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                       static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t))));
    if (!clip.chunk) Log::Error("sound: cannot make the clip '" + recipe.name + "': " + Mix_GetError());
  }
  return audio;
}

MixerAudio::~MixerAudio() {
  if (!opened_) return;
  // Channels are halted before their chunks are freed, and chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  QuitSdlIfUnused();
}

int MixerAudio::Start(AudioSourceId source, const AudioClip& clip, float volume, bool loop) {
  auto it = chunks_.find(clip.name);
  if (it == chunks_.end() || !it->second.chunk) {
    if (reportedMissing_.insert(clip.name).second) {
      Log::Warning("sound: no clip '" + clip.name + "' in settings/sounds; it plays nothing");
    }
    return -1;
  }
  const int channel = Mix_PlayChannel(-1, it->second.chunk.get(), loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(owner_.size())) return -1;  // every channel busy: dropped
  // A channel keeps the volume of its former sound, so each start sets it anew.
  Mix_Volume(channel, MixVolume(volume));
  owner_[static_cast<std::size_t>(channel)] = source;
  return channel;
}

std::vector<int> MixerAudio::ChannelsOf(AudioSourceId source) const {
  std::vector<int> channels;
  for (std::size_t c = 0; c < owner_.size(); ++c) {
    // Mix_Playing counts paused channels too, which is how UnPause finds them.
    if (owner_[c] == source && Mix_Playing(static_cast<int>(c))) channels.push_back(static_cast<int>(c));
  }
  return channels;
}

void MixerAudio::Play(AudioSourceId source, const AudioClip& clip, float volume, float /*pitch*/, bool loop) {
  // The source's own clip is replaced; its one-shots go on.
  if (auto own = ownClip_.find(source); own != ownClip_.end()) {
    // The remembered channel may have ended and gone to another source since; halting it unchecked
    // would cut that source's sound.
    if (owner_[static_cast<std::size_t>(own->second)] == source) Mix_HaltChannel(own->second);
    ownClip_.erase(own);
  }
  const int channel = Start(source, clip, volume, loop);
  if (channel >= 0) ownClip_[source] = channel;
}

void MixerAudio::PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume, float /*pitch*/) {
  Start(source, clip, volume, false);
}

void MixerAudio::Stop(AudioSourceId source) {
  for (int channel : ChannelsOf(source)) Mix_HaltChannel(channel);
  ownClip_.erase(source);
}

void MixerAudio::Pause(AudioSourceId source) {
  for (int channel : ChannelsOf(source)) Mix_Pause(channel);
}

void MixerAudio::UnPause(AudioSourceId source) {
  for (int channel : ChannelsOf(source)) Mix_Resume(channel);
}

void MixerAudio::SetVolume(AudioSourceId source, float volume) {
  // The source's one-shots change too, and lose the volume they started with.
  for (int channel : ChannelsOf(source)) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudio::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

int MixerAudio::PlayingChannels() const {
  return Mix_Playing(-1);
}

int MixerAudio::PlayingChannelsOf(AudioSourceId source) const {
  return static_cast<int>(ChannelsOf(source).size());
}

}  // namespace engine::sdl
