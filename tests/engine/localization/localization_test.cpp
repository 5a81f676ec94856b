/*
 * Tests text lookup in Localization against small JSON term tables written to a temporary asset
 * folder, and finally against the table shipped with the source. The fixture points Resources at
 * that folder, loads a three-language table and selects English, so its tests start from the same
 * terms. The loaded table, the current language and the resource root are static state that
 * outlives a test, so the order of set-up and the restoring afterwards matter. Misses and
 * malformed data are checked through a LogCapture created before the calls whose messages it
 * should hold.
 */
#include "engine/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

// The order of "languages" fixes the column numbers for GetTranslationAt: 0 Korean, 1 English, 2
// Japanese. The terms differ in their gaps: Result_Stage is complete, Hammer has an empty Korean
// text and no Japanese one, and KoreanOnly has no English text to fall back on.
constexpr const char* kSmallTable = R"({
  "languages": [{"name": "Korean", "code": "ko"}, {"name": "English", "code": "en"},
                {"name": "Japanese", "code": "ja"}],
  "terms": {
    "Result_Stage": {"en": "Stage", "ko": "스테이지", "ja": "ステージ"},
    "Hammer": {"en": "Hammer", "ko": ""},
    "KoreanOnly": {"ko": "한국어"}
  }
})";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(assets_.Path());
    // The root has to be set and the file written before Load, which looks for the table under the
    // root.
    assets_.Write("Localization/Terms.json", kSmallTable);
    // A fatal failure here skips the test body, but TearDown still runs and restores the root.
    ASSERT_TRUE(Localization::Load());
    Localization::SetCurrentLanguage("English");
  }
  void TearDown() override {
    // Only the language and the root go back; the loaded terms stay until the next SetUp loads its
    // own table over them.
    Localization::SetCurrentLanguage("English");
    Resources::SetRoot(previousRoot_);
  }

  testing::TempFolder assets_;
  std::filesystem::path previousRoot_;
};

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheTerm) {
  struct Case {
    const char* term;
    const char* language;
    const char* expected;
  };
  // A language may be given by name or by code. The search goes from the wanted language to
  // English and then to the term: KoreanOnly in Japanese finds neither text and comes back as
  // "KoreanOnly".
  const Case cases[] = {
      {"Result_Stage", "Korean", "스테이지"},
      {"Result_Stage", "ko", "스테이지"},
      {"Result_Stage", "English", "Stage"},
      {"Hammer", "Korean", "Hammer"},            // an empty text counts as missing
      {"Hammer", "Japanese", "Hammer"},          // no text at all
      {"KoreanOnly", "Japanese", "KoreanOnly"},  // nor an English one
      {"Unknown_Term", "Korean", "Unknown_Term"},
      {"Result_Stage", "Klingon", "Stage"},  // a language the table does not have
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Localization::GetTranslation(c.term, c.language), c.expected) << c.term << " in " << c.language;
  }
}

TEST_F(LocalizationTest, LookupByColumnOfTheTable) {
  EXPECT_EQ(Localization::GetTranslationAt("Result_Stage", 0), "스테이지");
  EXPECT_EQ(Localization::GetTranslationAt("Result_Stage", 1), "Stage");
  EXPECT_EQ(Localization::GetTranslationAt("Result_Stage", 2), "ステージ");
  LogCapture log;
  // Three languages make 0 to 2 the valid columns; one past the end and a negative number both
  // give the English text.
  EXPECT_EQ(Localization::GetTranslationAt("Result_Stage", 3), "Stage");
  EXPECT_EQ(Localization::GetTranslationAt("Result_Stage", -1), "Stage");
  EXPECT_TRUE(log.Contains("column 3 is not in \"Localization/Terms\" (3 languages)"));
}

TEST_F(LocalizationTest, EachMissIsLoggedOnce) {
  // Nine lookups leave two lines. Unknown_Term is reported once although it is asked for in two
  // languages. Another test misses the same terms, so in a run of the whole binary these lines
  // appear only if the Load in SetUp also forgets which misses were reported.
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    Localization::GetTranslation("Unknown_Term", "Korean");
    Localization::GetTranslation("Unknown_Term", "Japanese");
    Localization::GetTranslation("Hammer", "Japanese");
  }
  // Comparing the whole list also fixes the order and fails on any extra line.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "[warning] Localization: no term \"Unknown_Term\" in "
                             "\"Localization/Terms\"; showing the term itself",
                             "[warning] Localization: term \"Hammer\" has no Japanese text; "
                             "showing the English text",
                         }));
}

TEST_F(LocalizationTest, CurrentLanguageChangesNotifySubscribers) {
  int calls = 0;
  std::string seen;
  // The returned object must be kept, since the subscription ends with it. The callback looks up a
  // text without naming a language, so "seen" shows that the new language is already in force when
  // subscribers are called.
  auto subscription = Localization::OnLanguageChanged([&] {
    ++calls;
    seen = Localization::GetTranslation("Result_Stage");
  });
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_TRUE(Localization::SetCurrentLanguage("ko"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
  EXPECT_EQ(seen, "스테이지");
  EXPECT_TRUE(Localization::SetCurrentLanguage("Korean"));  // no change, no call
  EXPECT_EQ(calls, 1);

  LogCapture log;
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
  EXPECT_TRUE(log.Contains("no language \"Klingon\" in \"Localization/Terms\"; keeping Korean"));
  EXPECT_EQ(calls, 1);

  // The step from Korean to Japanese is a real change, so the count staying at 1 shows that Reset
  // ended the subscription.
  subscription.Reset();
  Localization::SetCurrentLanguage("Japanese");
  EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, SubscriberMayEndItselfOrAnotherDuringTheNotification) {
  int firstCalls = 0, secondCalls = 0;
  // Declared before the first subscription so that its callback can refer to it; it is filled in
  // afterwards.
  Localization::Subscription second;
  auto first = Localization::OnLanguageChanged([&] {
    ++firstCalls;
    // Runs while the notification is under way. The first subscriber is called first, so the
    // second one, though subscribed when the change began, must no longer be called.
    second.Reset();
  });
  second = Localization::OnLanguageChanged([&] { ++secondCalls; });
  Localization::SetCurrentLanguage("Korean");
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 0);
  {
    // The move carries the live subscription along: the callback still fires, giving 2. The end of
    // the block destroys the new owner and ends the subscription, so the next change leaves the
    // count at 2.
    Localization::Subscription moved = std::move(first);
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(firstCalls, 2);
  }
  Localization::SetCurrentLanguage("Korean");
  EXPECT_EQ(firstCalls, 2);
}

TEST_F(LocalizationTest, BadTablesKeepTheTermsInUse) {
  struct Case {
    const char* file;  // nullptr: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {nullptr, "the term table \"Localization/Broken\" is missing under"},
      {"{\"terms\": {\"Result_Stage\": ", "Localization/Broken: not a JSON object; no terms loaded"},
      {"[1, 2]", "Localization/Broken: not a JSON object; no terms loaded"},
  };
  for (const auto& c : cases) {
    // Each case starts without a file; removing one that does not exist is no error.
    std::filesystem::remove(assets_.Path() / "Localization/Broken.json");
    if (c.file) assets_.Write("Localization/Broken.json", c.file);
    LogCapture log;
    EXPECT_FALSE(Localization::Load("Localization/Broken")) << c.logged;
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // A failed Load must leave the fixture's table in place, so its Korean text is still found.
    EXPECT_EQ(Localization::GetTranslation("Result_Stage", "Korean"), "스테이지");
  }
}

TEST_F(LocalizationTest, MalformedEntriesAreSkippedWithALogLine) {
  // languages[1] has a number for its name and no code, Good has a number as its English text, and
  // Bad is a text where an object is needed.
  assets_.Write("Localization/Odd.json", R"({
    "languages": [{"name": "Korean", "code": "ko"}, {"name": 5}, {"name": "English", "code": "en"}],
    "terms": {"Good": {"ko": "좋음", "en": 7}, "Bad": "text", "Fine": {"ko": "괜찮음"}}
  })");
  LogCapture log;
  ASSERT_TRUE(Localization::Load("Localization/Odd"));
  // English comes after the bad entry and is dropped too. Skipping just the bad entry would move
  // English from column 2 to column 1 and change what a column number means.
  EXPECT_EQ(Localization::Table().Languages().size(), 1u);  // columns stop at the bad entry
  EXPECT_TRUE(log.Contains("Localization/Odd: languages[1] needs a text \"name\" and \"code\""));
  EXPECT_TRUE(log.Contains("term \"Bad\" is not an object"));
  EXPECT_TRUE(log.Contains("term \"Good\", language \"en\" is not a text; skipped"));
  // One bad text costs only that text: Good keeps its Korean one.
  EXPECT_EQ(Localization::GetTranslation("Good", "ko"), "좋음");
  EXPECT_EQ(Localization::GetTranslation("Fine", "ko"), "괜찮음");
}

// The language manager reads a term's text by these column numbers, so the shipped table must
// keep its languages in this order.
TEST(LocalizationAssets, ShippedTableHasTheLanguageColumnsInOrder) {
  // This test does not use the fixture, so it saves and restores the root itself.
  const auto previousRoot = Resources::Root();
  Resources::SetRoot(std::filesystem::path(LUMORA_SOURCE_DIR) / "assets");
  LogCapture log;
  ASSERT_TRUE(Localization::Load());
  // The position in this list is the column number, from 0 for Korean to 15 for Arabic.
  const std::vector<std::string> expected = {
      "Korean",  "English",    "Chinese (SW)", "Chinese (TW)", "Japanese",   "German",  "Spanish", "French",
      "Russian", "Indonesian", "Malay",        "Thai",         "Portuguese", "Turkish", "Italian", "Arabic"};
  std::vector<std::string> names;
  for (const auto& language : Localization::Table().Languages()) names.push_back(language.name);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(Localization::GetTranslationAt("Result_Stage", 0), "스테이지");
  EXPECT_EQ(Localization::GetTranslationAt("Result_Stage", 1), "Stage");
  // Even a warning fails the test. The message after << is evaluated only on failure, when the
  // list has a first line to show.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace engine
