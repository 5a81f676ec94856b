/*
 * Runs one recipe per waveform through Synthesize and measures the returned samples instead of
 * comparing them with stored audio. The checks cover length, loudness, quiet ends, equal channels
 * and repeatability.
 */
#include "engine/sdl/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine::sdl {
namespace {

TEST(SoundSynth, SynthesisedClipsLastTheirNotesAndStartAndEndQuietly) {
  struct Case {
    Waveform wave;
    std::vector<float> notes;
    float seconds;
    float volume;
  };
  const std::vector<Case> cases = {
      {Waveform::Sine, {440.f}, 0.1f, 0.5f},
      {Waveform::Square, {880.f, 660.f}, 0.05f, 1.f},
      {Waveform::Triangle, {262.f, 330.f, 392.f}, 0.08f, 0.3f},
      {Waveform::Saw, {200.f}, 0.2f, 0.7f},
      {Waveform::Noise, {3000.f}, 0.3f, 0.6f},
  };
  constexpr int kRate = 44100;
  for (const auto& c : cases) {
    SoundRecipe recipe;
    recipe.wave = c.wave;
    recipe.notes = c.notes;
    recipe.noteSeconds = c.seconds;
    recipe.volume = c.volume;
    const std::vector<std::int16_t> pcm = Synthesize(recipe, kRate, 2);
    // Notes are cut to whole frames before they are joined: 0.05 s at 44100 Hz is 2205 frames, so
    // two notes in two channels make 8820 samples.
    const auto framesPerNote = static_cast<std::size_t>(c.seconds * kRate);
    ASSERT_EQ(pcm.size(), framesPerNote * c.notes.size() * 2);
    int peak = 0;
    for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 0.2f * c.volume * 32767) << "audible";
    // The extra 1 leaves room for rounding to a whole sample value.
    EXPECT_LE(peak, c.volume * 32767 + 1) << "within its volume";
    EXPECT_LT(std::abs(pcm.front()), 0.1 * 32767) << "no click at the start";
    EXPECT_LT(std::abs(pcm.back()), 0.01 * 32767) << "no click at the end";
    // Samples are interleaved, so 100 and 101 are the two channels of frame 50.
    EXPECT_EQ(pcm[100], pcm[101]) << "both channels carry the same sample";
    EXPECT_EQ(Synthesize(recipe, kRate, 2), pcm) << "every run makes the same clip";
  }
}

}  // namespace
}  // namespace engine::sdl
