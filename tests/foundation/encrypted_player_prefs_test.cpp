/*
 * Checks that saved preferences carry a digest that ties each value to its key name, its type and
 * a check key. The first test makes the check key load from a damaged file in a temporary folder.
 * The others run in a fixture that swaps in a known key, so that saved digests can be compared
 * with fixed ones. They save through the prefs class and then read or alter the same entries
 * directly in the settings store. The key, the salt words and the data folder are static state, so
 * each user puts them back.
 */
#include "foundation/encrypted_player_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/temp_folder.h"

namespace game {
namespace {

TEST(EncryptedPlayerPrefs, TheCheckKeyBelongsToTheInstallationAndIsNeverLogged) {
  engine::testing::TempFolder folder;
  // The bad file has to exist before the load. The load moves it aside under a numbered name and
  // writes a fresh key in its place, and both files are read back below.
  folder.Write(EncryptedPlayerPrefs::kKeyFileName, "not a key\n");
  engine::DataFolder::Set(folder.Path());
  engine::LogCapture log;
  EncryptedPlayerPrefs::LoadCheckKey();
  const std::string text = folder.Read(EncryptedPlayerPrefs::kKeyFileName);
  ASSERT_EQ(text.size(), 61u);  // 20 + 5 x 8 letters and digits, then a newline
  EXPECT_EQ(text.substr(0, 20), EncryptedPlayerPrefs::privateKey);
  EXPECT_EQ(text.substr(20, 8), EncryptedPlayerPrefs::keys[0]);
  EXPECT_TRUE(log.Contains("is not a check key; it is moved to"));
  EXPECT_EQ(folder.Read("prefs.key.unreadable-1"), "not a key\n");
  // Looks at every captured line, including the one about the file that was moved.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(EncryptedPlayerPrefs::privateKey), std::string::npos);
  // The mask keeps just the group and other bits, so the file may grant rights to its owner alone.
  EXPECT_EQ(std::filesystem::status(folder.Path() / EncryptedPlayerPrefs::kKeyFileName).permissions() &
                (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  engine::DataFolder::Set({});
}

// A store of its own and a known check key for the run, the run's own key back afterwards.
class KnownKey : public ::testing::Test {
 protected:
  // Loads first, so that the saved copies are the run's own key and salt words and not whatever
  // the statics held before.
  KnownKey() {
    EncryptedPlayerPrefs::LoadCheckKey();
    savedKey_ = EncryptedPlayerPrefs::privateKey;
    savedSalts_ = EncryptedPlayerPrefs::keys;
    EncryptedPlayerPrefs::privateKey = "ABCDEFGHIJKLMNOPQRST";
    EncryptedPlayerPrefs::keys = {"saltAAAA", "saltBBBB", "saltCCCC", "saltDDDD", "saltEEEE"};
  }
  ~KnownKey() override {
    EncryptedPlayerPrefs::privateKey = savedKey_;
    EncryptedPlayerPrefs::keys = savedSalts_;
  }
  engine::SettingsStore store;
  // Declared after the store on purpose: members are destroyed in reverse order, so the scope ends
  // while the store it refers to still exists.
  engine::SettingsStore::CurrentScope scope{store};

 private:
  std::string savedKey_;
  std::array<std::string, 5> savedSalts_;
};

TEST_F(KnownKey, TheCheckIsTheMd5OfTypeKeySaltAndValueInLowercaseHex) {
  // md5 of "<type>_ABCDEFGHIJKLMNOPQRST_<salt word>_<value>", one digest per salt word.
  struct Case {
    std::string type;
    std::function<void()> save;
    // Indexed by salt number: digests[0] belongs to saltAAAA and digests[4] to saltEEEE.
    std::array<const char*, 5> digests;
  };
  const Case cases[] = {
      {"42 as int",
       [] { EncryptedPlayerPrefs::SetInt("Key", 42); },
       {"2009662b020598738591a1c351388eee", "cc5ebefa710b69b9de16cebbc1f105ab", "f94a991652eae63b1f5a3faa6b3be00d",
        "d5113a01f6d7b7cfc72341678b40277a", "07ad8c23c7a4da2ef94ca3be17f5211f"}},
      {"1.5 as float, checked as 1500",
       [] { EncryptedPlayerPrefs::SetFloat("Key", 1.5f); },
       {"ae492fda8e7eb493e4694a191a8605ff", "44062de7837f347307a6edd2c61d1c9e", "49e1a07eca03dacda1d9e89898d38ae2",
        "e38d1117064e08f3501f108c069da00b", "a6861f235b07910498c1c4e004e6944a"}},
      {"a date as string",
       [] { EncryptedPlayerPrefs::SetString("Key", "2024-01-05"); },
       {"212d155826a226405d30a5ab3360b1b9", "fb83a5f943260290be79499726fb9b00", "d83281f3cecdde038cf92b859272153c",
        "e95f3d890ea73815908b988c533dc94e", "0030392b0d9fb3e4d1d731ad8ccd5afc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    c.save();
    // The save picks the salt itself and records its number, so the test reads that number to
    // choose the digest. A missing entry gives -1 and fails the next check before it can be used
    // as an index.
    const int salt = store.GetInt("Key_used_key", -1);
    ASSERT_GE(salt, 0);
    ASSERT_LT(salt, 5);
    EXPECT_EQ(store.GetString("Key_encryption_check"), c.digests[static_cast<std::size_t>(salt)]);
  }
}

TEST_F(KnownKey, AFloatIsCheckedAsItsThousandthsRoundedDown) {
  struct Case {
    float value;
    const char* text;
  };
  // 1.2345 times a thousand is 1234.5 and gives 1234; 0.0009 gives 0.9 and then 0. Rounding to the
  // nearest whole number would fail on the last case.
  for (const Case c :
       {Case{1.5f, "1500"}, Case{1.2345f, "1234"}, Case{-1.5f, "-1500"}, Case{0.f, "0"}, Case{0.0009f, "0"}}) {
    EXPECT_EQ(EncryptedPlayerPrefs::FloatCheckText(c.value), c.text) << c.value;
  }
  // 1.2345 is verified against the text 1234 with the salt it was stored with.
  EncryptedPlayerPrefs::SetFloat("Volume", 1.2345f);
  // Salt number and digest are replaced together, since a digest fits just one salt word. The read
  // then returns the full 1.2345, which shows that the thousandths serve the check and not the
  // stored value.
  store.SetInt("Volume_used_key", 0);
  store.SetString("Volume_encryption_check", "cf38f15ca25b6bd134ce813e26fa94df");
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume", -1.f), 1.2345f);
}

TEST_F(KnownKey, EveryTypeReadsBackAndAHandEditedValueReadsAsTheDefault) {
  EncryptedPlayerPrefs::SetInt("Gold", 300);
  EncryptedPlayerPrefs::SetFloat("Volume", 0.25f);
  EncryptedPlayerPrefs::SetString("StartDay", "2024-01-05");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), 300);
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume", -1.f), 0.25f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("StartDay", "none"), "2024-01-05");

  // Writing straight to the store changes the values but leaves the digests and salt numbers of
  // the earlier saves, so they no longer match.
  store.SetInt("Gold", 9999);
  store.SetFloat("Volume", 0.75f);
  store.SetString("StartDay", "2020-01-01");
  engine::LogCapture log;
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", -1), -1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume", -1.f), -1.f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("StartDay", "none"), "none");
  EXPECT_TRUE(log.Contains("the stored \"StartDay\" (2020-01-01) fails its check; it reads as the default \"none\""));

  // Deleting must also take away the two companion entries. The default of 7 differs from every
  // value used before, so a leftover would show.
  EncryptedPlayerPrefs::DeleteKey("Gold");
  EXPECT_FALSE(store.HasKey("Gold_encryption_check"));
  EXPECT_FALSE(store.HasKey("Gold_used_key"));
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7);
  // The standard MD5 test value for "abc" checks the hash by itself, apart from how the checked
  // text is put together.
  EXPECT_EQ(EncryptedPlayerPrefs::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace game
