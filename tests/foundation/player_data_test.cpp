/*
 * Checks that the player's record loads, saves and defends its values over a real settings store
 * in a temporary folder. Values go through EncryptedPlayerPrefs, which keeps a check beside each
 * one; tests edit the store directly to break that pairing, then load again and expect defaults
 * and log lines. A launch is played by reopening the store with Restart and then calling Load, in
 * that order, since the record reads whichever store is current.
 */
#include "foundation/player_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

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
  // Declared first so that it is destroyed last, after the store whose files lie in it.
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
    // The scope refers to the store, so it goes first. The old store is closed before the new one
    // opens, so two are never open on the same folder.
    scope.reset();
    store.reset();
    store = std::make_unique<engine::SettingsStore>(folder.Path());
    scope = std::make_unique<engine::SettingsStore::CurrentScope>(*store);
  }
  // Adds another PlayerData to the same world on each call. Records loaded earlier stay alive with
  // the values they had, so a test must read from the newest one.
  PlayerData& Load() {
    PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player.LoadData();
    return player;
  }
};

TEST(PlayerData, AFreshInstallHasThreeOfEachBoosterTheSwitchesOnAndNothingElse) {
  ProgressRig rig;
  PlayerData& player = rig.Load();
  for (const PlayerFieldInfo& info : kPlayerFields) {
    const bool three = info.field == PlayerField::ItemHammer || info.field == PlayerField::ItemCross ||
                       info.field == PlayerField::ItemBomb || info.field == PlayerField::ItemColor;
    const bool on = info.field == PlayerField::IsPlayBGM || info.field == PlayerField::IsPlaySFX ||
                    info.field == PlayerField::IsPush;
    EXPECT_EQ(player.Get(info.field), three ? 3 : on ? 1 : 0) << info.key;
  }
  EXPECT_TRUE(player.IsPlayBGM());
  EXPECT_TRUE(player.IsPlaySFX());
  EXPECT_TRUE(player.IsPush());
  EXPECT_EQ(player.NumLanguage(), 0);
  EXPECT_EQ(player.GetTotalStarCount(), 0);
}

TEST(PlayerData, EveryFieldHasItsOwnKeyAndPayloadNameAndThePayloadNamesEachOnce) {
  std::set<std::string_view> keys, names, inPayload;
  // The table must follow the order of the enum, entry i holding the field of value i. The set
  // inserts fail on a repeated key or name.
  for (std::size_t i = 0; i < kPlayerFields.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kPlayerFields[i].field), i) << kPlayerFields[i].key;
    EXPECT_TRUE(keys.insert(kPlayerFields[i].key).second) << kPlayerFields[i].key;
    EXPECT_TRUE(names.insert(kPlayerFields[i].payloadName).second) << kPlayerFields[i].payloadName;
  }
  for (const PlayerField field : kPayloadOrder) EXPECT_TRUE(inPayload.insert(InfoOf(field).payloadName).second);
  // Equal sets, with no insert refused above, mean the payload order leaves out no field and
  // repeats none.
  EXPECT_EQ(inPayload, names);
}

TEST(PlayerData, AFlagIsOnOnlyForAStoredOne) {
  ProgressRig rig;
  // The 2 passes its check and so reaches the record as 2; the flag is still off because only 1
  // counts as on.
  EncryptedPlayerPrefs::SetInt("IsPlayBGM", 2);  // with a valid check
  EncryptedPlayerPrefs::SetInt("IsPlaySFX", 1);
  PlayerData& player = rig.Load();
  EXPECT_FALSE(player.IsPlayBGM());
  EXPECT_TRUE(player.IsPlaySFX());
  player.SetIsPlaySFX(false);
  EXPECT_EQ(rig.store->GetInt("IsPlaySFX"), 0);
}

TEST(PlayerData, EveryChangeIsSavedAtOnceAndReadBackAtTheNextLaunch) {
  ProgressRig rig;
  {
    PlayerData& player = rig.Load();
    player.SetPresentLevel(12);
    player.SetGold(1750);
    player.SetItemBomb(0);
    player.SetIsGpgsLogin(true);
    player.SetRouletteMinute(59);
    player.SetNumLanguage(9);
    player.SetIsPlayBGM(false);
    player.SaveGameString("StartDay", "2024-01-05");
    player.SaveGameFloat("Volume", 0.5f);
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
  EXPECT_EQ(player.RouletteMinute(), 59);
  EXPECT_EQ(player.NumLanguage(), 9);
  EXPECT_FALSE(player.IsPlayBGM());
  EXPECT_EQ(player.LoadGameString("StartDay"), "2024-01-05");
  EXPECT_EQ(player.LoadGameFloat("Volume"), 0.5f);
  EXPECT_EQ(player.LoadGameInt("Missing", 7), 7);
  EXPECT_EQ(player.GetLevelStartCount(3), 2);
  EXPECT_EQ(player.GetLevelStartCount(2000), 1);
  // 2 stars of stage 3 and 1 of stage 2000, the last stage that counts.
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
  // The cases build on each other in one store. Putting 300 back makes the value good again
  // because its check was never touched, which also shows that a failed load does not overwrite
  // it. The last case leaves Gold without a check, so it still reads 0.
  const Case cases[] = {
      {"edited value", [](engine::SettingsStore& s) { s.SetInt("Gold", 99999); }, 0},
      {"changed back", [](engine::SettingsStore& s) { s.SetInt("Gold", 300); }, 300},
      {"salt index out of range", [](engine::SettingsStore& s) { s.SetInt("Gold_used_key", 5); }, 0},
      {"check removed",
       [](engine::SettingsStore& s) {
         // Puts the salt index back in range after the case before, leaving the missing check as
         // the reason for the 0.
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
    // With 0 before, nothing is written, so that case starts from a stage with no stored stars.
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
  // The inner folder keeps the directory from being empty, so a plain remove or a rename over it
  // fails too.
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
  // The directory has to go first, as a file cannot be renamed onto it. Reading 300 afterwards,
  // not 5, shows that the refused save left the stored gold alone.
  std::filesystem::remove_all(key);
  std::filesystem::rename(kept, key);
  rig.Restart();
  PlayerData& player = rig.Load();
  EXPECT_EQ(player.PresentLevel(), 25);
  EXPECT_EQ(player.Gold(), 300);
}

TEST(PlayerData, StarsAreReadOfEveryStoredLevelAndATamperedOneIsLogged) {
  ProgressRig rig;
  for (const int level : {7, 8, 1999}) rig.Load().SetLevelStartCount(level, 2);
  rig.store->SetInt("Star_Level7", 3);  // edited
  rig.store->DeleteKey("Star_Level8");  // its check left behind
  // Keys of no level: another spelling of a number, and a level past the last stage.
  rig.store->SetInt("Star_Level05", 3);
  rig.store->SetInt("Star_Level2001", 3);
  // Starts after the edits, so it holds just what reopening and loading report. Levels 7 and 8
  // give one line each; the two keys of no level give none and add nothing to the total, which is
  // the 2 stars of level 1999.
  engine::LogCapture log;
  rig.Restart();
  PlayerData& player = rig.Load();
  EXPECT_EQ(player.GetLevelStartCount(7), 0);
  EXPECT_EQ(player.GetLevelStartCount(8), 0);
  EXPECT_EQ(player.GetLevelStartCount(1999), 2);
  EXPECT_EQ(player.GetLevelStartCount(5), 0);
  EXPECT_EQ(player.GetTotalStarCount(), 2);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("the stored \"Star_Level7\" (3) fails its check"));
  EXPECT_TRUE(log.Contains("\"Star_Level8\" has a check but no value"));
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
         // The store is closed before its file is cut to nothing; with the companions gone as
         // well, the next start finds an empty file and no other trace of the settings.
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
    // Three values are stored here: the gold, the level and the stars of stage 1. That is the 3 in
    // the line about the deleted key, which stands for all of them instead of one line per value.
    rig.Load().SetGold(300);
    rig.Load().SetPresentLevel(4);
    rig.Load().SetLevelStartCount(1, 2);
    c.spoil(rig);
    // Opened before Restart because the emptied store is reported while opening, not while the
    // record loads.
    engine::LogCapture log;
    rig.Restart();
    PlayerData& player = rig.Load();
    EXPECT_EQ(player.Gold(), 0);
    ASSERT_EQ(log.Lines().size(), 1u) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_TRUE(log.Contains(c.line)) << log.Lines()[0];
  }
}

}  // namespace
}  // namespace game
