/*
 * Checks how a language number in the player's record becomes the localization in use and a column
 * of the term table. The fixture points resources at the source tree's assets, loads localization
 * and builds a manager over a fresh record in memory; the tests then set a device language or a
 * number and ask the manager. Device language, resource root and current language are set through
 * static calls and outlast a world, so the fixture's destructor resets them for the next test.
 */
#include "foundation/language_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/localization/localization.h"
#include "engine/platform/device.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings_store.h"
#include "foundation/player_data.h"
#include "foundation/record_world.h"

namespace game {
namespace {

struct LanguageWorld : testing::RecordWorld {
  LanguageManager& language = world.CreateObject("LanguageManager").AddComponent<LanguageManager>();
  // Read before the constructor body moves the root, because member initializers run first; the
  // destructor needs the old value.
  std::filesystem::path previousRoot = engine::Resources::Root();

  LanguageWorld() {
    engine::Resources::SetRoot(LUMORA_SOURCE_DIR "/assets");
    engine::Localization::Load();
  }
  ~LanguageWorld() {
    engine::Device::UseSystemLanguage();
    engine::Localization::SetCurrentLanguage("English");
    engine::Resources::SetRoot(previousRoot);
  }
};

TEST(LanguageManager, TheFirstRunTakesTheDevicesLanguageStoresItAndAppliesIt) {
  struct Case {
    const char* device;
    int number;
    const char* name;
  };
  const Case cases[] = {
      {"ko", 9, "Korean"},
      {"ja", 10, "Japanese"},
      {"zh-Hans", 11, "Chinese (SW)"},
      {"zh-Hant", 12, "Chinese (TW)"},
      {"ar", 16, "Arabic"},
      {"id", 13, "Indonesian"},
      {"tr", 8, "Turkish"},
      {"en", 1, "English"},
      {"ms", 1, "English"},  // Malay is never taken from the device
      {"zh", 1, "English"},  // Chinese without its script
      {"", 1, "English"},
      {"nl", 1, "English"},
  };
  // A world per case gives a record with no language stored, the state in which Init asks the
  // device. In a shared one the 9 stored for "ko" would win over every later device language.
  for (const Case& c : cases) {
    LanguageWorld w;
    engine::Device::SetLanguage(c.device);
    w.language.Init();
    EXPECT_EQ(w.player.NumLanguage(), c.number) << c.device;
    EXPECT_EQ(w.store.GetInt("Language"), c.number) << c.device << ": stored at once";
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.name) << c.device;
    EXPECT_EQ(w.language.GetLanguages(), c.name) << c.device;
  }
}

TEST(LanguageManager, AStoredLanguageIsAppliedWhateverTheDeviceSays) {
  LanguageWorld w;
  w.player.SetNumLanguage(3);
  engine::Device::SetLanguage("ko");
  w.language.Init();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "German");
  EXPECT_EQ(w.player.NumLanguage(), 3);
}

TEST(LanguageManager, SetLanguageTakesOneToSixteenAndEnglishForAnythingElse) {
  struct Case {
    int asked, stored;
    const char* name;
  };
  for (const Case c : {Case{5, 5, "Italian"}, Case{14, 14, "Malay"}, Case{16, 16, "Arabic"}, Case{17, 1, "English"},
                       Case{0, 1, "English"}, Case{-3, 1, "English"}}) {
    LanguageWorld w;
    w.language.SetLanguage(c.asked);
    EXPECT_EQ(w.player.NumLanguage(), c.stored) << c.asked;
    EXPECT_EQ(engine::Localization::CurrentLanguage(), c.name) << c.asked;
  }
}

TEST(LanguageManager, EachLanguageReadsItsOwnColumnOfTheTermTable) {
  LanguageWorld w;
  const engine::TermTable& table = engine::Localization::Table();
  ASSERT_EQ(table.Languages().size(), 16u);
  struct Case {
    int number, column;
  };
  // Numbers and columns are two separate orders: number 2 is column 7, number 9 is column 0. 0 and
  // 17 name no language yet also give column 0, so the name comparison below leaves them out.
  const Case cases[] = {{1, 1},  {2, 7},  {3, 5},  {4, 6},  {5, 14},  {6, 8},   {7, 12},  {8, 13}, {9, 0},
                        {10, 4}, {11, 2}, {12, 3}, {13, 9}, {14, 10}, {15, 11}, {16, 15}, {0, 0},  {17, 0}};
  for (const Case& c : cases) {
    w.player.SetNumLanguage(c.number);
    EXPECT_EQ(w.language.GetLanguagesForNotification(), c.column) << c.number;
    if (c.number >= 1 && c.number <= 16) {
      EXPECT_EQ(table.Languages()[static_cast<std::size_t>(c.column)].name,
                LanguageManager::kLanguageNames[static_cast<std::size_t>(c.number)])
          << c.number;
    }
  }
  w.player.SetNumLanguage(9);
  EXPECT_EQ(engine::Localization::GetTranslationAt("Result_Stage", w.language.GetLanguagesForNotification()),
            "스테이지");
  // The record's own setter keeps 17 as it is, where SetLanguage would store 1; the manager then
  // has no name to give and returns an empty text.
  w.player.SetNumLanguage(17);
  EXPECT_EQ(w.language.GetLanguages(), "");
}

}  // namespace
}  // namespace game
