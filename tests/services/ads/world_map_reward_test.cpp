#include "services/ads/world_map_reward.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/clock.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/text.h"
#include "services/ads/reward_world.h"

namespace game {
namespace {

using testing::RewardWorld;

constexpr engine::DateTime kNoon{.year = 2024, .month = 3, .day = 5, .hour = 12};

// The world map's reward button with a cooldown of five minutes and 50 coins a reward.
struct MapWorld : RewardWorld {
  explicit MapWorld(engine::SettingsStore* shared = nullptr) : RewardWorld(shared) {}
  WorldMapReward& reward = Make();

  WorldMapReward& Make() {
    engine::Clock::Set(kNoon);
    engine::GameObject& map = world.CreateObject("WorldMapReward");
    WorldMapReward& made = map.AddComponent<WorldMapReward>();
    made.enableRewardButton = &world.CreateObject("Enabled", &map.transform());
    made.disableRewardButton = &world.CreateObject("Disabled", &map.transform());
    made.timeText = &world.CreateObject("Time", &map.transform()).AddComponent<engine::Text>();
    made.CoolTime = 300.f;
    made.RewardedCoin = 50;
    return made;
  }
  ~MapWorld() { engine::Clock::FollowSystem(); }
  bool Ready() const { return reward.enableRewardButton->ActiveSelf() && !reward.disableRewardButton->ActiveSelf(); }
  std::string Label() const { return reward.timeText->text; }
};

TEST(WorldMapReward, TheCountdownShowsWholeMinutesAndTwoDigitSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case& c :
       {Case{299.7f, "4:59"}, Case{7.2f, "0:07"}, Case{3725.f, "62:05"}, Case{0.4f, "0:00"}, Case{-2.f, "0:00"}}) {
    EXPECT_EQ(WorldMapReward::CountdownText(c.seconds), c.text) << c.seconds;
  }
  // A stored time years ahead (a clock set far back) still reads as minutes and seconds.
  EXPECT_NE(WorldMapReward::CountdownText(1e30f).find(':'), std::string::npos);
}

TEST(WorldMapReward, OnTheFirstStartEverTheRewardIsReadyAtOnce) {
  MapWorld w;
  w.Frames(2);
  EXPECT_TRUE(w.Ready());
  EXPECT_EQ(w.player.WorldMapTime(), kNoon.AddSeconds(-300));
}

TEST(WorldMapReward, AWatchedAdPaysItsCoinsStoresItsMomentAndStartsTheCooldown) {
  MapWorld w;
  w.Settle();
  w.reward.ShowAd();
  w.Frames(1);
  EXPECT_EQ(w.player.Gold(), 50);
  EXPECT_EQ(w.host.coins, (std::vector<int>{50}));
  EXPECT_EQ(w.player.WorldMapTime(), kNoon);
  w.Frames(1);
  EXPECT_FALSE(w.Ready());
  EXPECT_EQ(w.Label(), "4:59");
  // Stored in one piece: a fresh load of the progress reads the same moment.
  PlayerData reread;
  reread.LoadData();
  EXPECT_EQ(reread.WorldMapTime(), kNoon);
}

TEST(WorldMapReward, TheCooldownRunsOnWhileTheGameIsClosedAndGrowsWhenTheClockIsSetBack) {
  struct Case {
    std::int64_t clockMovedBy;  // seconds between the reward and the next start of the map
    const char* label;          // the countdown in the first frame after that start
    bool ready;
  };
  for (const Case& c : {Case{150, "2:29", false}, Case{-60, "5:59", false}, Case{301, "", true}}) {
    engine::SettingsStore shared;
    {
      MapWorld w(&shared);
      w.Settle();
      w.reward.ShowAd();
      w.Frames(2);
      ASSERT_EQ(w.player.Gold(), 50);
    }
    MapWorld later(&shared);
    engine::Clock::Set(kNoon.AddSeconds(c.clockMovedBy));
    later.Frames(2);
    EXPECT_EQ(later.Ready(), c.ready) << c.clockMovedBy;
    EXPECT_EQ(later.Label(), c.label) << c.clockMovedBy;
  }
}

TEST(WorldMapReward, AnAdThatIsNotLoadedPaysNothingAndTheButtonStaysReady) {
  MapWorld w;
  w.package.behaviour.failLoads = true;
  w.Settle();
  w.reward.ShowAd();
  w.Settle();
  EXPECT_EQ(w.player.Gold(), 0);
  EXPECT_TRUE(w.Ready());
}

}  // namespace
}  // namespace game
