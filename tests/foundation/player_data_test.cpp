#include "foundation/player_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/temp_folder.h"
#include "foundation/encrypted_player_prefs.h"

namespace game {
namespace {

// A data folder with its settings store, current for the test; `Restart` reopens the store as
// the next launch would.
struct ProgressRig {
  engine::testing::TempFolder folder;
  std::unique_ptr<engine::SettingsStore> store;
  std::unique_ptr<engine::SettingsStore::CurrentScope> scope;
  engine::World world;

  ProgressRig() {
    engine::DataFolder::Set(folder.Path());
    Restart();
  }
  ~ProgressRig() {
    scope.reset();
    store.reset();
    engine::DataFolder::Set({});
  }
  void Restart() {
    scope.reset();
    store.reset();
    store = std::make_unique<engine::SettingsStore>(folder.Path());
    scope = std::make_unique<engine::SettingsStore::CurrentScope>(*store);
  }
  PlayerData& Load() {
    PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player.LoadData();
    return player;
  }
};

TEST(PlayerData, AFreshInstallHasThreeOfEachBoosterAndNothingElse) {
  ProgressRig rig;
  PlayerData& player = rig.Load();
  EXPECT_EQ(player.PresentLevel(), 0);
  EXPECT_EQ(player.Gold(), 0);
  EXPECT_EQ(player.ItemHammer(), 3);
  EXPECT_EQ(player.ItemCross(), 3);
  EXPECT_EQ(player.ItemBomb(), 3);
  EXPECT_EQ(player.ItemColor(), 3);
  EXPECT_FALSE(player.IsGpgsLogin());
  EXPECT_EQ(player.GetTotalStarCount(), 0);
}

TEST(PlayerData, EveryChangeIsSavedAtOnceAndReadBackAtTheNextLaunch) {
  ProgressRig rig;
  {
    PlayerData& player = rig.Load();
    player.SetPresentLevel(12);
    player.SetGold(1750);
    player.SetItemBomb(0);
    player.SetIsGpgsLogin(true);
    player.SetLevelStartCount(3, 2);
    player.SetLevelStartCount(2000, 1);
  }
  rig.Restart();
  PlayerData& player = rig.Load();
  EXPECT_EQ(player.PresentLevel(), 12);
  EXPECT_EQ(player.Gold(), 1750);
  EXPECT_EQ(player.ItemBomb(), 0);
  EXPECT_EQ(player.ItemHammer(), 3);
  EXPECT_TRUE(player.IsGpgsLogin());
  EXPECT_EQ(player.GetLevelStartCount(3), 2);
  EXPECT_EQ(player.GetLevelStartCount(2000), 1);
  EXPECT_EQ(player.GetTotalStarCount(), 3);
}

TEST(PlayerData, AValueChangedWithoutItsCheckReadsAsTheDefault) {
  ProgressRig rig;
  rig.Load().SetGold(300);
  struct Case {
    const char* what;
    void (*tamper)(engine::SettingsStore&);
    int gold;
  };
  const Case cases[] = {
      {"edited value", [](engine::SettingsStore& s) { s.SetInt("Gold", 99999); }, 0},
      {"changed back", [](engine::SettingsStore& s) { s.SetInt("Gold", 300); }, 300},
      {"salt index out of range", [](engine::SettingsStore& s) { s.SetInt("Gold_used_key", 5); }, 0},
      {"check removed",
       [](engine::SettingsStore& s) {
         s.SetInt("Gold_used_key", 0);
         s.DeleteKey("Gold_encryption_check");
       },
       0},
      {"value without companions", [](engine::SettingsStore& s) { s.SetInt("PresentLevel", 40); }, 0},
  };
  for (const Case& c : cases) {
    c.tamper(*rig.store);
    PlayerData& player = rig.Load();
    EXPECT_EQ(player.Gold(), c.gold) << c.what;
    EXPECT_EQ(player.PresentLevel(), 0) << c.what;
  }
}

TEST(PlayerData, StarsOfAStageOnlyEverRise) {
  struct Case {
    int before, earned, kept;
  };
  for (const Case c : {Case{3, 2, 3}, Case{1, 2, 2}, Case{0, 1, 1}, Case{2, 2, 2}}) {
    ProgressRig rig;
    PlayerData& player = rig.Load();
    if (c.before > 0) player.SetLevelStartCount(5, c.before);
    player.SetLevelStartCount(5, c.earned);
    EXPECT_EQ(player.GetLevelStartCount(5), c.kept);
    rig.Restart();
    EXPECT_EQ(rig.Load().GetLevelStartCount(5), c.kept);
  }
}

TEST(PlayerData, AKeyFileThatCannotBeReadKeepsTheProgressForWhenItCanBeReadAgain) {
  ProgressRig rig;
  {
    PlayerData& player = rig.Load();
    player.SetPresentLevel(25);
    player.SetGold(300);
  }
  const std::filesystem::path key = rig.folder.Path() / EncryptedPlayerPrefs::kKeyFileName;
  const std::filesystem::path kept = rig.folder.Path() / "kept.key";
  std::filesystem::rename(key, kept);
  std::filesystem::create_directories(key / "inner");  // in its place: something that cannot be read
  {
    engine::LogCapture log;
    rig.Restart();
    EXPECT_FALSE(EncryptedPlayerPrefs::ReadCheckKey());
    EXPECT_NE(EncryptedPlayerPrefs::CheckKeyProblem().find("cannot read the check key"), std::string::npos);
    PlayerData& player = rig.Load();
    EXPECT_EQ(player.PresentLevel(), 0);
    player.SetGold(5);  // not saved: it would be checked under a key that is not the installation's
    EXPECT_TRUE(log.Contains("\"Gold\" is not saved: cannot read the check key"));
    EXPECT_TRUE(std::filesystem::is_directory(key)) << "never replaced";
  }
  std::filesystem::remove_all(key);
  std::filesystem::rename(kept, key);
  rig.Restart();
  PlayerData& player = rig.Load();
  EXPECT_EQ(player.PresentLevel(), 25);
  EXPECT_EQ(player.Gold(), 300);
}

TEST(PlayerData, EveryResetToTheDefaultsIsLoggedOnce) {
  struct Case {
    const char* what;
    void (*spoil)(ProgressRig& rig);
    const char* line;
  };
  const Case cases[] = {
      {"the check key deleted",
       [](ProgressRig& rig) { std::filesystem::remove(rig.folder.Path() / EncryptedPlayerPrefs::kKeyFileName); },
       "is missing; a new one is made, and the 3 values stored under the old one read as their defaults"},
      {"a value edited", [](ProgressRig& rig) { rig.store->SetInt("Gold", 99999); },
       "EncryptedPlayerPrefs: the stored \"Gold\" (99999) fails its check; it reads as the default 0"},
      {"a check removed", [](ProgressRig& rig) { rig.store->DeleteKey("Gold_encryption_check"); },
       "EncryptedPlayerPrefs: the stored \"Gold\" (300) fails its check; it reads as the default 0"},
      {"a value removed", [](ProgressRig& rig) { rig.store->DeleteKey("Gold"); },
       "EncryptedPlayerPrefs: \"Gold\" has a check but no value; it reads as the default 0"},
      {"the store emptied",
       [](ProgressRig& rig) {
         rig.store.reset();
         std::filesystem::resize_file(rig.folder.Path() / "settings.db", 0);
         for (const char* companion : {"settings.db-wal", "settings.db-shm"})
           std::filesystem::remove(rig.folder.Path() / companion);
       },
       "was there but held no settings; starting with empty settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgressRig rig;
    rig.Load().SetGold(300);
    rig.Load().SetPresentLevel(4);
    rig.Load().SetLevelStartCount(1, 2);
    c.spoil(rig);
    engine::LogCapture log;
    rig.Restart();
    PlayerData& player = rig.Load();
    EXPECT_EQ(player.Gold(), 0);
    ASSERT_EQ(log.Lines().size(), 1u) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_TRUE(log.Contains(c.line)) << log.Lines()[0];
  }
}

TEST(EncryptedPlayerPrefs, TheCheckKeyBelongsToTheInstallationAndIsNeverLogged) {
  engine::testing::TempFolder folder;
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
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(EncryptedPlayerPrefs::privateKey), std::string::npos);
  EXPECT_EQ(std::filesystem::status(folder.Path() / EncryptedPlayerPrefs::kKeyFileName).permissions() &
                (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  engine::DataFolder::Set({});
}

TEST(EncryptedPlayerPrefs, TheCheckIsTheMd5OfTypeKeySaltAndValue) {
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope(store);
  EncryptedPlayerPrefs::SetInt("ClearCount", 42);
  const int salt = store.GetInt("ClearCount_used_key", -1);
  ASSERT_GE(salt, 0);
  ASSERT_LT(salt, 5);
  const std::string text = "int_" + EncryptedPlayerPrefs::privateKey + "_" +
                           EncryptedPlayerPrefs::keys[static_cast<std::size_t>(salt)] + "_42";
  EXPECT_EQ(store.GetString("ClearCount_encryption_check"), EncryptedPlayerPrefs::Md5(text));
  EXPECT_EQ(EncryptedPlayerPrefs::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EncryptedPlayerPrefs::DeleteKey("ClearCount");
  EXPECT_FALSE(store.HasKey("ClearCount_encryption_check"));
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("ClearCount", 7), 7);
}

}  // namespace
}  // namespace game
