#pragma once
// The samples of a clip of the sound table, made at start-up.

#include <cstdint>
#include <vector>

#include "engine/audio/sound_table.h"

namespace engine::sdl {

// 16-bit samples, `channels` interleaved, at `sampleRate`: each note with a short attack and
// a decay to silence, so clips start and end without clicks. Noise is the same for every run.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe, int sampleRate, int channels);

}  // namespace engine::sdl
