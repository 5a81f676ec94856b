// A clear's coins and the stars that decide them are stored together: a child process pays first
// clears stage after stage and is killed with SIGKILL at a random moment, round after round; after
// each kill the stored coins are exactly 20 for every stage that has its stars, never a payment
// without its stars (which would pay 20 again) nor stars without their payment.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/settings/settings_store.h"
#include "engine/temp_folder.h"
#include "foundation/player_data.h"
#include "screens/mission_clear_popup.h"

namespace game {
namespace {

[[noreturn]] void PayClearsUntilKilled(const std::filesystem::path& folder, int report) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::DataFolder::Set(folder);
  engine::SettingsStore store(folder);
  engine::SettingsStore::CurrentScope scope(store);
  engine::World world;
  PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
  player.LoadData();
  for (int stage = 1;; ++stage) {
    MissionClearPopup::PayClearReward(player, stage, 1 + stage % 3, player.GetLevelStartCount(stage));
    [[maybe_unused]] const auto put = ::write(report, &stage, sizeof stage);
  }
}

TEST(ClearRewardKill, KilledAtAnyMomentTheCoinsMatchTheStarsTheyWerePaidFor) {
  std::mt19937 random(3);
  for (int round = 0; round < 40; ++round) {
    engine::testing::TempFolder folder;
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipe[0]);
      PayClearsUntilKilled(folder.Path(), pipe[1]);
    }
    ::close(pipe[1]);
    const int wait = std::uniform_int_distribution<int>(-1, 30)(random);
    int reported = 0;
    for (int n = 0; n <= wait; ++n) {
      if (::read(pipe[0], &reported, sizeof reported) != sizeof reported) break;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(pipe[0]);

    engine::LogCapture log;
    engine::DataFolder::Set(folder.Path());
    engine::SettingsStore store(folder.Path());
    engine::SettingsStore::CurrentScope scope(store);
    engine::World world;
    PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player.LoadData();
    int starred = 0;
    for (int stage = 1; stage <= 2000; ++stage) starred += player.GetLevelStartCount(stage) > 0 ? 1 : 0;
    ASSERT_GE(starred, reported) << "round " << round << ": a reported clear was lost";
    ASSERT_EQ(player.Gold(), 20 * starred) << "round " << round;
  }
  engine::DataFolder::Set({});
}

}  // namespace
}  // namespace game
