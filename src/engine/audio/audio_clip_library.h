#pragma once
// Every audio clip by name: AudioClipLibrary::Add(clip), AudioClipLibrary::Get(name) (nullptr
// for an unknown name). Scene builders fill the sound manager's fields from it.

#include "engine/audio/audio_clip.h"
#include "engine/core/asset_library.h"

namespace engine {

using AudioClipLibrary = AssetLibrary<AudioClip>;

}  // namespace engine
