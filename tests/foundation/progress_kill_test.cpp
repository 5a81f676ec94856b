// The player's progress survives the game being killed at any moment, start-up included: a
// child process starts as the game does and stores progress as play does, and is killed with
// SIGKILL at a random point, round after round on the same data folder. After each kill the
// store opens, every stored value passes its check, and no committed progress is lost.
//
// LUMORA_KILL_ROUNDS sets the number of kills (the suite runs a hundred), LUMORA_KILL_SEED the
// seed of the kill points.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/temp_folder.h"
#include "foundation/encrypted_player_prefs.h"
#include "foundation/player_data.h"

namespace game {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// The game's start and then play that raises the progress without end; after each stage is
// stored its number goes to `report`.
[[noreturn]] void StoreProgressUntilKilled(const std::filesystem::path& folder, int report) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::DataFolder::Set(folder);
  engine::SettingsStore store(folder);
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
  player.LoadData();
  while (true) {
    const int level = player.PresentLevel() + 1;
    player.SetPresentLevel(level);
    [[maybe_unused]] const auto put = ::write(report, &level, sizeof level);
    player.SetGold(level * 10);
    // A stage clear rewrites the stars of every starred stage: a few stages keep that short.
    player.SetLevelStartCount(level % 20 + 1, level % 3 + 1);
  }
}

struct Stored {
  int level = 0;
  int gold = 0;
  std::size_t failedChecks = 0;
};

Stored ReadBack(const std::filesystem::path& folder) {
  engine::LogCapture log;
  engine::SettingsStore store(folder);
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
  player.LoadData();
  Stored stored{player.PresentLevel(), player.Gold(), 0};
  // Every value with a check, not just those the record reads.
  const engine::SettingsSnapshot all = store.ReadAll();
  engine::BoundedLog failures(engine::LogLevel::Error, "kill test");
  for (const auto& [key, value] : all.Values()) {
    if (!std::holds_alternative<std::int64_t>(value) || !all.HasKey(key + "_encryption_check")) continue;
    const int kNone = -123456;
    if (EncryptedPlayerPrefs::GetInt(all, key, kNone, failures) == kNone) ++stored.failedChecks;
  }
  stored.failedChecks += log.Lines().size();
  return stored;
}

TEST(ProgressKill, KilledAtAnyMomentTheStoredProgressHoldsItsChecksAndNeverGoesBack) {
  const int rounds = FromEnvironment("LUMORA_KILL_ROUNDS", 100);
  std::mt19937 random(static_cast<std::uint32_t>(FromEnvironment("LUMORA_KILL_SEED", 1)));
  engine::testing::TempFolder folder;
  engine::DataFolder::Set(folder.Path());
  int before = 0, goldBefore = 0;
  for (int round = 0; round < rounds; ++round) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipe[0]);
      StoreProgressUntilKilled(folder.Path(), pipe[1]);
    }
    ::close(pipe[1]);
    // The kill comes once the child has reported this many stages; -1: at once, mid start-up.
    const int wait = std::uniform_int_distribution<int>(-1, 40)(random);
    int reported = before;
    for (int n = 0; n <= wait; ++n) {
      int level = 0;
      if (::read(pipe[0], &level, sizeof level) != sizeof level) break;
      reported = level;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(pipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended on its own";

    const Stored stored = ReadBack(folder.Path());
    ASSERT_EQ(stored.failedChecks, 0u) << "round " << round;
    ASSERT_GE(stored.level, reported) << "round " << round << ": a stored stage was lost";
    ASSERT_GE(stored.level, before) << "round " << round << ": the progress went back";
    // Gold is stored after the stage, in a write of its own, so it may lag behind but never go back.
    ASSERT_GE(stored.gold, goldBefore) << "round " << round << ": the gold went back";
    ASSERT_LE(stored.gold, stored.level * 10) << "round " << round;
    before = stored.level;
    goldBefore = stored.gold;
  }
  engine::DataFolder::Set({});
  std::cout << rounds << " kills; the progress reached stage " << before << "\n";
}

}  // namespace
}  // namespace game
