/*
 * Checks how JSON sound descriptions become named clips with a length, and how those clips reach
 * the clip library. Tables are parsed from inline text, loaded from the game's assets, or read on
 * demand from a temporary folder. The resource root and the clip library are shared by the whole
 * process, so what one test sets there lasts until something changes it.
 */
#include "engine/audio/sound_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

TEST(SoundTable, BadClipsAreLoggedAndLeftOut) {
  struct Case {
    std::string clip;
    std::string field;
  };
  // Each row spoils one thing and names the text the log must contain: the field at fault or, for
  // the last row, the complaint about the value as a whole.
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
    // The good clip sits beside the bad one to show that one rejected entry does not cost the
    // table its others.
    SoundTable table = SoundTable::Parse(
        R"({"clips": {"Good": {"wave": "square", "notes": [440]}, "Bad": )" + c.clip + "}}", "fixture.json");
    EXPECT_NE(table.FindOrNull("Good"), nullptr) << c.clip;
    EXPECT_EQ(table.FindOrNull("Bad"), nullptr) << c.clip;
    EXPECT_TRUE(log.Contains("fixture.json clip 'Bad'")) << c.clip;
    EXPECT_TRUE(log.Contains(c.field)) << c.clip;
  }
}

TEST(SoundTable, TheGamesTableHasEveryClipTheGamePlays) {
  Resources::SetRoot(std::filesystem::path(LUMORA_SOURCE_DIR) / "assets");
  LogCapture log;
  SoundTable table = SoundTable::Load();
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  for (const char* clip : {"IntroSFX", "ButtonPush", "BlockTouch", "BombDirect", "BombDoubleRainbow", "Combo_Fantastic",
                           "ClearBravo", "FailPopup", "TimeBombNoTime", "CashBlockSelect", "Double_Close"}) {
    EXPECT_NE(table.FindOrNull(clip), nullptr) << clip;
  }
  // A lower bound, so adding clips to the game does not break the test.
  EXPECT_GE(table.Clips().size(), 99u);
}

TEST(SoundTable, ClipsReachTheLibraryWithTheirLength) {
  SoundTable table = SoundTable::Parse(
      R"({"clips": {"TestChime": {"wave": "sine", "notes": [440, 660, 880], "noteSeconds": 0.1}}})", "fixture");
  table.AddToClipLibrary();
  AudioClipPtr clip = AudioClipLibrary::Get("TestChime");
  ASSERT_NE(clip, nullptr);
  // Three notes of 0.1 seconds each give 0.3.
  EXPECT_FLOAT_EQ(clip->length, 0.3f);
}

TEST(SoundTable, ARunThatPlaysNoSoundReadsTheTableWhenAClipIsFirstAskedFor) {
  testing::TempFolder assets;
  Resources::SetRoot(assets.Path());
  // This must come before the file is written: a read at this point would find no clips, and the
  // lookups below would fail.
  SoundTable::ServeLengthsOnDemand();
  // Written after the start: nothing was read then.
  assets.Write("settings/sounds.json", R"({"clips": {"OnDemandBeep": {"wave": "sine", "notes": [440, 660],
                                                                      "noteSeconds": 0.25}}})");
  // The first lookup triggers the read; two notes of 0.25 seconds make the 0.5 checked next.
  ASSERT_NE(AudioClipLibrary::Get("OnDemandBeep"), nullptr);
  EXPECT_FLOAT_EQ(AudioClipLibrary::Get("OnDemandBeep")->length, 0.5f);
  EXPECT_EQ(AudioClipLibrary::Get("OnDemandMissing"), nullptr);
  assets.Write("settings/sounds.json", R"({"clips": {"OnDemandLater": {"wave": "sine", "notes": [440]}}})");
  EXPECT_EQ(AudioClipLibrary::Get("OnDemandLater"), nullptr) << "the table is read once";
  // The fallback and the root outlive this test while its folder does not, so both are reset for
  // later tests.
  AudioClipLibrary::SetFallback(nullptr);
  Resources::SetRoot("assets");
}

}  // namespace
}  // namespace engine
