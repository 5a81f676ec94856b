#include "foundation/sound_manager.h"

#include "engine/audio/audio_clip_library.h"

namespace game {

void SoundManager::Play(const engine::AudioClipPtr& clip) {
  if (!clip || SFXSource.empty()) return;
  engine::AudioSource* chosen = SFXSource.front();
  for (engine::AudioSource* source : SFXSource) {
    if (source && !source->IsPlaying()) {
      chosen = source;
      break;
    }
  }
  if (chosen) chosen->PlayOneShot(clip);
}

void PlaySound(std::string_view clipName) {
  if (clipName.empty()) return;
  SoundManager* sound = SoundManager::GetInstance();
  if (!sound) return;
  sound->Play(engine::AudioClipLibrary::Get(clipName));
}

}  // namespace game
