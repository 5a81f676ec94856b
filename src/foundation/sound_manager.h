#pragma once
// The scene's sound effects: each clip plays once, overlapping, on the first effect source that
// is free (source 0 when all are busy). Game code plays through `PlaySound`, which is silent
// where the scene has no sound manager.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

namespace game {

class SoundManager : public Singleton<SoundManager> {
 public:
  // Set in the scene: the effect sources, searched in order.
  std::vector<engine::AudioSource*> SFXSource;

  // A missing clip is ignored.
  void Play(const engine::AudioClipPtr& clip);
};

// The clip of that name from the clip library, once, when the scene has a sound manager; an
// empty or unknown name plays nothing.
void PlaySound(std::string_view clipName);

}  // namespace game
