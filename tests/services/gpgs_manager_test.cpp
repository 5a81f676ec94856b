/*
 * Checks how the games-service manager signs in and what it reports for stages and stars. Each
 * case builds a rig with its own settings, world and player record, sets the stage, stars or
 * sign-in state, calls the manager and reads the reports collected by the service. The service is
 * one shared instance, which the rig resets when it is built and again when it goes. Achievements
 * are reported whether or not the player is signed in, while scores need the sign-in flag.
 */
#include "services/gpgs_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "foundation/play_state.h"
#include "foundation/player_data.h"
#include "sdk/games_service.h"

namespace game {
namespace {

// A scene with the games-service manager and the player record over a settings store that
// names every leaderboard and achievement id after its constant.
struct GamesRig {
  // The order of these three members matters: they are destroyed in reverse, so the world goes
  // first while its settings are still current, then the scope, then the store.
  engine::SettingsStore store;
  engine::SettingsStore::CurrentScope scope{store};
  engine::World world;
  GpgsManager* gpgs = nullptr;
  PlayerData* player = nullptr;

  GamesRig() {
    // Comes first so that reports and sign-in state from an earlier case cannot leak into this
    // one.
    sdk::GamesService::Instance().Reset();
    store.SetString("GPGSIds.leaderboard_the_best_score", "board");
    // Ids are built from the manager's own thresholds, so 10 gives the value \"stage10\", and a
    // test can tell from a report which threshold was passed.
    for (const int n : GpgsManager::kStageThresholds) {
      store.SetString("GPGSIds.achievement_clear_" + std::to_string(n) + "_stage", "stage" + std::to_string(n));
    }
    for (const int n : GpgsManager::kStarThresholds) {
      store.SetString("GPGSIds.achievement_collect_" + std::to_string(n) + "_stars", "stars" + std::to_string(n));
    }
    player = &world.CreateObject("PlayerData").AddComponent<PlayerData>();
    gpgs = &world.CreateObject("GpgsManager").AddComponent<GpgsManager>();
  }
  ~GamesRig() { sdk::GamesService::Instance().Reset(); }

  // Returns the ids in the order they were reported, and checks on the way that each was reported
  // as fully complete.
  std::vector<std::string> Achievements() const {
    std::vector<std::string> ids;
    for (const auto& report : sdk::GamesService::Instance().ProgressReports()) {
      EXPECT_EQ(report.progress, 100.0);
      ids.push_back(report.achievementId);
    }
    return ids;
  }
};

TEST(GpgsManager, StartUpSignsInAgainOnlyAfterASuccessfulSignIn) {
  struct Case {
    bool remembered, signInWorks;
    bool loggedIn, rememberedAfter;
  };
  // Without a remembered sign-in none is tried, even though it would work. If a remembered one
  // fails, the memory is cleared, so the next start will not try again.
  for (const Case c :
       {Case{false, true, false, false}, Case{true, true, true, true}, Case{true, false, false, false}}) {
    GamesRig rig;
    rig.player->SetIsGpgsLogin(c.remembered);
    // Set after the rig is built, because its constructor resets the service.
    sdk::GamesService::Instance().signInSucceeds = c.signInWorks;
    rig.gpgs->InitGPGS();
    EXPECT_EQ(rig.gpgs->bLogin, c.loggedIn);
    EXPECT_EQ(sdk::GamesService::Instance().IsAuthenticated(), c.loggedIn);
    EXPECT_EQ(rig.player->IsGpgsLogin(), c.rememberedAfter);
  }
}

TEST(GpgsManager, ANewHighestStageReportsEveryStageAchievementReachedAndTheLeaderboard) {
  struct Case {
    int stage;
    bool signedIn;
    std::vector<std::string> achievements;
  };
  // Stage 9 is below the first threshold of 10. Stage 300 passes 10, 50, 100 and 300, so a
  // threshold counts as soon as it is equalled. The signed-out case still reports all seven
  // achievements but no score.
  const Case cases[] = {
      {9, true, {}},
      {300, true, {"stage10", "stage50", "stage100", "stage300"}},
      {1000, false, {"stage10", "stage50", "stage100", "stage300", "stage500", "stage700", "stage1000"}},
  };
  for (const Case& c : cases) {
    GamesRig rig;
    rig.gpgs->bLogin = c.signedIn;
    PlayState::Of(rig.world).StageNumber = c.stage;
    rig.gpgs->UpdateRecord();
    EXPECT_EQ(rig.Achievements(), c.achievements) << c.stage;
    const auto& scores = sdk::GamesService::Instance().ScoreReports();
    // Stops the test on a wrong count, since the lines below read the first score.
    ASSERT_EQ(scores.size(), c.signedIn ? 1u : 0u) << c.stage;
    if (c.signedIn) {
      EXPECT_EQ(scores[0].leaderboardId, "board");
      EXPECT_EQ(scores[0].score, c.stage);
    }
  }
}

TEST(GpgsManager, StarAchievementsFollowTheirThresholds) {
  struct Case {
    int sum;
    std::size_t unlocked;
  };
  // 99 and 100 enclose the first threshold: one star fewer reports nothing.
  for (const Case c : {Case{99, 0}, Case{100, 1}, Case{999, 5}, Case{5000, 8}}) {
    GamesRig rig;
    rig.gpgs->AchievementStar(c.sum);
    EXPECT_EQ(rig.Achievements().size(), c.unlocked) << c.sum;
  }
}

TEST(GpgsManager, TheStarSumCountsOnlyStagesUpToTheClearedOne) {
  struct Case {
    int stage;
    std::vector<std::string> starAchievements;
  };
  // 3 stars on each of stages 1 to 40: stage 33 sums 99, stage 34 sums 102.
  for (const Case& c : {Case{33, {}}, Case{34, {"stars100"}}}) {
    GamesRig rig;
    // Stars are stored for more stages than either case clears. Counting all 40 would give 120 and
    // report the achievement in both.
    for (int level = 1; level <= 40; ++level) rig.player->SetLevelStartCount(level, 3);
    PlayState::Of(rig.world).StageNumber = c.stage;
    rig.gpgs->UpdateRecord();
    std::vector<std::string> stars;
    for (const std::string& id : rig.Achievements()) {
      // rfind from position 0 matches just the start of the id, which leaves out the stage
      // achievements reported by the same call.
      if (id.rfind("stars", 0) == 0) stars.push_back(id);
    }
    EXPECT_EQ(stars, c.starAchievements) << c.stage;
  }
}

TEST(GpgsManager, TheAchievementsScreenBringsTheRecordsUpToDateAndSignsInFirst) {
  struct Case {
    bool signedIn;
    std::size_t scores;  // the record goes out before a sign-in the screen starts
  };
  // When signed out, the record goes out while the flag is still false, so no score is sent,
  // although the player is signed in by the time the screen opens.
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    GamesRig rig;
    if (c.signedIn) rig.gpgs->LoginGPGS();
    rig.gpgs->bLogin = c.signedIn;
    PlayState::Of(rig.world).StageNumber = 10;
    rig.gpgs->ShowAchievementUI();
    const sdk::GamesService& service = sdk::GamesService::Instance();
    EXPECT_TRUE(rig.gpgs->bLogin);
    EXPECT_EQ(service.ScoreReports().size(), c.scores) << c.signedIn;
    // Exactly one entry in both cases, so the sign-in on the way does not report the achievement
    // twice.
    EXPECT_EQ(rig.Achievements(), (std::vector<std::string>{"stage10"})) << c.signedIn;
    EXPECT_EQ(service.AchievementScreensShown(), 1) << c.signedIn;
  }
}

TEST(GpgsManager, AnIdThatIsNotSetSkipsOnlyItsOwnReport) {
  GamesRig rig;
  rig.store.DeleteKey("GPGSIds.achievement_clear_50_stage");
  // 60 passes the thresholds 10 and 50; with the id for 50 deleted, the report for 10 must still
  // go out.
  rig.gpgs->Achievements(60);
  EXPECT_EQ(rig.Achievements(), (std::vector<std::string>{"stage10"}));
}

}  // namespace
}  // namespace game
