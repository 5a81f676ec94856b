/*
 * Follows sounds from their JSON description to samples. Parsing must drop a broken clip with a
 * log line and keep its neighbours, synthesis must give samples of the right length and loudness,
 * and the game's own table must load without a single log line. The first two tests build their
 * input in code, while the last reads the real assets folder.
 */
#include "engine/sdl/sound_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine::sdl {
namespace {

TEST(SoundTable, BadClipsAreLoggedAndLeftOut) {
  struct Case {
    std::string clip;
    // Text the log line must contain: the offending field's name, or a phrase when the clip is no
    // object at all.
    std::string field;
  };
  const std::vector<Case> cases = {
      {R"({"notes": [440]})", "wave"},
      {R"({"wave": "hum", "notes": [440]})", "wave"},
      {R"({"wave": "sine"})", "notes"},
      {R"({"wave": "sine", "notes": []})", "notes"},
      {R"({"wave": "sine", "notes": [5]})", "notes"},
      {R"({"wave": "sine", "notes": ["a"]})", "notes"},
      {R"({"wave": "sine", "notes": [440], "noteSeconds": 0})", "noteSeconds"},
      {R"({"wave": "sine", "notes": [440], "noteSeconds": 60})", "noteSeconds"},
      {R"({"wave": "sine", "notes": [440], "glide": 0})", "glide"},
      {R"({"wave": "sine", "notes": [440], "volume": 1.5})", "volume"},
      {R"(7)", "is not an object"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    // The clip text is pasted in raw as the value of "Bad", so the row 7 gives "Bad": 7. "Good"
    // beside it shows that one bad entry does not cost the others.
    SoundTable table = SoundTable::Parse(
        R"({"clips": {"Good": {"wave": "square", "notes": [440]}, "Bad": )" + c.clip + "}}", "fixture.json");
    EXPECT_NE(table.FindOrNull("Good"), nullptr) << c.clip;
    EXPECT_EQ(table.FindOrNull("Bad"), nullptr) << c.clip;
    EXPECT_TRUE(log.Contains("fixture.json clip 'Bad'")) << c.clip;
    EXPECT_TRUE(log.Contains(c.field)) << c.clip;
  }
}

TEST(SoundTable, SynthesisedClipsLastTheirNotesAndStartAndEndQuietly) {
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
    SoundSpec spec;
    spec.wave = c.wave;
    spec.notes = c.notes;
    spec.noteSeconds = c.seconds;
    spec.volume = c.volume;
    const std::vector<std::int16_t> pcm = Synthesize(spec, kRate, 2);
    // The cast drops any part frame, and the synthesiser must agree on it. Two notes of 0.05 s are
    // 2205 frames each, hence 8820 samples in stereo.
    const auto framesPerNote = static_cast<std::size_t>(c.seconds * kRate);
    ASSERT_EQ(pcm.size(), framesPerNote * c.notes.size() * 2);
    int peak = 0;
    for (std::int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 0.2f * c.volume * 32767) << "audible";
    // The extra 1 leaves room for rounding: at volume 0.5 the peak may reach 16384.
    EXPECT_LE(peak, c.volume * 32767 + 1) << "within its volume";
    // The start is held less tightly than the end: up to 3276 here, but only 327 for the last
    // sample.
    EXPECT_LT(std::abs(pcm.front()), 0.1 * 32767) << "no click at the start";
    EXPECT_LT(std::abs(pcm.back()), 0.01 * 32767) << "no click at the end";
    // Samples are interleaved, so 100 and 101 are the two channels of frame 50.
    EXPECT_EQ(pcm[100], pcm[101]) << "both channels carry the same sample";
    // This covers Noise as well, so its randomness must start from the same state on each call.
    EXPECT_EQ(Synthesize(spec, kRate, 2), pcm) << "every run makes the same clip";
  }
}

TEST(SoundTable, TheGamesTableHasEveryClipTheGamePlays) {
  Resources::SetRoot(std::filesystem::path(LUMORA_SOURCE_DIR) / "assets");
  LogCapture log;
  SoundTable table = SoundTable::Load();
  // front() is evaluated only when the check fails, and then there is a line to show.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  for (const char* clip : {"IntroSFX", "ButtonPush", "BlockTouch", "BombDirect", "BombDoubleRainbow", "Combo_Fantastic",
                           "ClearBravo", "FailPopup", "TimeBombNoTime", "CashBlockSelect", "Double_Close"}) {
    EXPECT_NE(table.FindOrNull(clip), nullptr) << clip;
  }
  // A lower bound: clips may be added freely, but dropping below 99 fails even if the names above
  // remain.
  EXPECT_GE(table.Clips().size(), 99u);
}

}  // namespace
}  // namespace engine::sdl
