/*
 * Renders a recipe's notes one after another into a single interleaved buffer. For each frame the
 * gliding pitch advances a phase between 0 and 1, the waveform turns that phase into a level, and
 * attack, decay and volume shape it before it becomes 16-bit PCM. Phase and noise state carry over
 * from note to note.
 */
#include "engine/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::sdl {

std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe, int sampleRate, int channels) {
  // At least one frame per note, so the divisions by perNote hold; 0.5 s at 8000 Hz gives 4000.
  const auto perNote = static_cast<std::size_t>(std::max(1.f, recipe.noteSeconds * static_cast<float>(sampleRate)));
  const std::size_t frames = perNote * recipe.notes.size();
  std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
  const auto attack = static_cast<std::size_t>(0.004f * static_cast<float>(sampleRate)) + 1;
  // The seed is fixed, which makes noise repeatable, and not zero, because these shifts would keep
  // zero at zero forever.
  std::uint32_t noise = 0x9E3779B9u;
  float noiseValue = 0.f;
  double phase = 0.0;
  for (std::size_t n = 0; n < recipe.notes.size(); ++n) {
    for (std::size_t i = 0; i < perNote; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(perNote);
      // The glide is the pitch ratio approached over the note: 2 climbs towards an octave higher,
      // 1 holds steady.
      const double pitch = recipe.notes[n] * std::pow(recipe.glide, t);
      const double before = phase;
      phase += pitch / sampleRate;
      phase -= std::floor(phase);
      float s = 0.f;
      switch (recipe.wave) {
        case Waveform::Sine:
          s = static_cast<float>(std::sin(2.0 * mathf::kPi * phase));
          break;
        case Waveform::Square:
          s = phase < 0.5 ? 0.6f : -0.6f;
          break;
        case Waveform::Triangle:
          s = static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
          break;
        case Waveform::Saw:
          s = static_cast<float>(2.0 * phase - 1.0) * 0.7f;
          break;
        case Waveform::Noise:
          // A new random level at each cycle of the pitch: higher notes hiss, lower ones rumble.
          if (phase < before) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            noiseValue = static_cast<float>(noise & 0xFFFF) / 32767.5f - 1.f;
          }
          s = noiseValue;
          break;
      }
      const float rise = std::min(1.f, static_cast<float>(i + 1) / static_cast<float>(attack));
      const float fall = (1.f - t) * (1.f - t);
      const float value = s * rise * fall * recipe.volume;
      const auto pcm = static_cast<std::int16_t>(std::lround(mathf::Clamp(value, -1.f, 1.f) * 32767.f));
      for (int c = 0; c < channels; ++c) samples[(n * perNote + i) * static_cast<std::size_t>(channels) + c] = pcm;
    }
  }
  return samples;
}

}  // namespace engine::sdl
