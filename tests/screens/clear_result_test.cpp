// A cleared stage as a player meets it: the mission-complete overlay, its bonus skipped with a
// tap (once, and only once the ceremony has begun), the clear result with its stars, its coins
// and the stored progress, the first result button taken, and the rate-us prompt on the way out.

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "foundation/play_state.h"
#include "screens/popup_list.h"
#include "screens/popup_mission_guid.h"
#include "screens/rate_us_popup.h"
#include "screens/result_screens_world.h"
#include "screens/star_chest_popup.h"
#include "services/ads/ad_manager.h"
#include "turn/stage_manager.h"

namespace game::testing {
namespace {

// Follows one clear from the curtain to a restart. The player starts with 100 coins, so the 120
// checked later is that sum plus the 20 of a first clear.
TEST(ClearResult, ASkippedBonusOpensTheResultWithItsStarsAndTheProgressIsStoredForTheNextStart) {
  ResultScreensWorld w(TrioClearStage(), {.throughCurtain = true});
  w.Player().SetGold(100);
  // The curtain opens on the goal popup, which a tap closes.
  ASSERT_GE(w.StepUntil([&] {
    return w.TopPopupOrNull<PopupMissionGuid>() != nullptr &&
           w.TopPopupOrNull<PopupMissionGuid>()->gameObject().ActiveSelf();
  }),
            0);
  w.Step(30);
  w.Click({270.f, 480.f});
  MissionClearPopup* result = w.SkipToClearResult();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(w.rules->IsSkipOn);
  // The first missile left with the ceremony's start, so 18 of the 19 moves are left to score.
  EXPECT_EQ(w.rules->PreScore, 150 + 18 * 2000) << "the trio and 2000 for each move left";
  EXPECT_EQ(result->Stars(), 3);
  EXPECT_EQ(result->Reward(), 20);
  EXPECT_EQ(result->rewardText->text, "+20");
  EXPECT_EQ(result->StageText->text, "Stage 1");
  // 150 for the trio and 18 * 2000 = 36000 for the moves make 36150, shown without a thousands
  // separator.
  EXPECT_EQ(result->ScoreText->text, "36150");
  ASSERT_GE(w.StepUntil([&] { return w.Overlay() == nullptr; }), 0);
  EXPECT_FALSE(w.host->IsStageClear()) << "the back key is given back";
  EXPECT_FALSE(w.hud->skipTextObject->ActiveSelf());
  EXPECT_FALSE(ADManager::GetInstance()->IsInterstitialTimerOn());
  // The stars land one by one and the buttons come last.
  int lit = 0;
  ASSERT_GE(w.StepUntil([&] {
    // Counted afresh on every frame. Without the reset the sum would grow from frame to frame and
    // reach 3 with a single star lit.
    lit = 0;
    for (const auto& star : result->starImages) lit += star->CurrentStateName() == "Shown" ? 1 : 0;
    return lit == 3;
  }),
            0);
  EXPECT_EQ(w.Player().Gold(), 120);

  // The game started again reads the stage as cleared with its stars.
  engine::World again;
  // The new world shares no objects with the one just played, so the level, stars and coins read
  // below can only have come through LoadData.
  PlayerData& restarted = again.CreateObject("PlayerData").AddComponent<PlayerData>();
  restarted.LoadData();
  EXPECT_EQ(restarted.PresentLevel(), 1);
  EXPECT_EQ(restarted.GetLevelStartCount(1), 3);
  EXPECT_EQ(restarted.Gold(), 120);
}

// A tap before isSkipAble is set must leave no trace, not even one that takes effect later. Once
// it is set, the first of two taps takes the bonus and the second adds nothing.
TEST(ClearResult, TheSkipIsTakenOnceAndOnlyOnceTheCeremonyHasBegun) {
  ResultScreensWorld w(TrioClearStage());
  CongratulationClearPopup* overlay = w.PlayToClear();
  ASSERT_NE(overlay, nullptr);
  overlay->TouchSkipScreen();
  w.Step();
  EXPECT_FALSE(w.rules->IsSkipOn) << "before the ceremony a tap does nothing";
  ASSERT_GE(w.StepUntil([&] { return overlay->isSkipAble; }), 0);
  EXPECT_TRUE(w.hud->skipTextObject->ActiveSelf());
  // Moves and score are read right before the tap because the ceremony itself turns moves into
  // score as frames pass. No frame runs between these reads and the check, so the expected sum is
  // exact.
  const int moves = w.rules->PreMoveCount;
  const int score = w.rules->PreScore;
  overlay->TouchSkipScreen();
  overlay->TouchSkipScreen();
  EXPECT_EQ(w.rules->PreScore, score + moves * 2000);
  EXPECT_NE(w.Clear(), nullptr);
}

// Whether the stage already has stars decides the pay, and the larger star count is kept. With 2
// stars stored, a clear with 1 star pays 1 coin and leaves 2, while one with 3 stars also pays 1
// coin but stores 3.
TEST(ClearResult, TheFirstClearPaysTwentyAndEveryLaterOneOneAndTheBetterStarsAreKept) {
  struct Case {
    int before, stars;
    int coins, stored;
  };
  for (const Case c : {Case{0, 1, 20, 1}, Case{0, 3, 20, 3}, Case{2, 1, 1, 2}, Case{2, 3, 1, 3}, Case{3, 3, 1, 3}}) {
    ResultScreensWorld w(TrioClearStage());
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.Player().SetGold(0);
    // With 0 nothing is written, so the row meets the stage as one that was never cleared.
    if (c.before > 0) w.Player().SetLevelStartCount(1, c.before);
    // Reports the clear straight to the host, which lets a row choose its stars without playing
    // for them.
    w.host->OnMissionClear(c.stars, 0.f);
    const MissionClearPopup* result = w.Clear();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(w.Player().Gold(), c.coins) << c.before << " then " << c.stars;
    EXPECT_EQ(w.Player().GetLevelStartCount(1), c.stored) << c.before << " then " << c.stars;
    EXPECT_EQ(result->rewardText->text, c.coins == 20 ? "+20" : "+1");
  }
}

// Both buttons are pressed in the same frame, and the scene and stage reached must be those of the
// first. In the second row Next then Replay must end in stage 2, where a replay would have stayed
// in stage 1.
TEST(ClearResult, OnlyTheFirstResultButtonCountsAndTheChestWaitsForNone) {
  struct Case {
    void (MissionClearPopup::*first)();
    void (MissionClearPopup::*second)();
    const char* scene;
    int stage;
  };
  for (const Case c : {Case{&MissionClearPopup::OnClickGoMain, &MissionClearPopup::OnClickNextStage, "MainScene", 1},
                       Case{&MissionClearPopup::OnClickNextStage, &MissionClearPopup::OnClickRePlay, "GameScene", 2},
                       Case{&MissionClearPopup::OnClickRePlay, &MissionClearPopup::OnClickGoMain, "GameScene", 1},
                       Case{&MissionClearPopup::PressedBackKey, &MissionClearPopup::OnClickRePlay, "MainScene", 1}}) {
    ResultScreensWorld w(TrioClearStage());
    MissionClearPopup* result = w.SkipToClearResult();
    ASSERT_NE(result, nullptr);
    // The handle turns false once the played stage's StageManager is destroyed. Waiting on it
    // detects the scene change even when a replay loads a scene of the same name, and the checks
    // after it read only the world.
    const engine::Handle<StageManager> played(w.rules);
    (result->*c.first)();
    (result->*c.second)();
    result->OnClickStarChest();
    w.Step();
    EXPECT_EQ(w.TopPopupOrNull<StarChestPopup>(), nullptr) << "no chest after a result button";
    ASSERT_GE(w.StepUntil([&] { return !played; }), 0) << c.scene;
    EXPECT_EQ(w.world.ActiveScene().Name(), c.scene);
    EXPECT_EQ(PlayState::Of(w.world).StageNumber, c.stage);
  }
}

// Tries the two stages on either side of the limit: 1999 still offers a next stage, 2000 does not.
TEST(ClearResult, TheLastStageHasNoNextButton) {
  for (const int stage : {1999, 2000}) {
    ResultScreensWorld w(TrioClearStage());
    ASSERT_GE(w.StepUntilWaiting(), 0);
    PlayState::Of(w.world).StageNumber = stage;
    w.host->OnMissionClear(1, 0.f);
    w.Step();
    EXPECT_EQ(w.Clear()->NextButton->ActiveSelf(), stage != 2000) << stage;
  }
}

TEST(ClearResult, TheBackKeyDoesNothingWhileTheOverlayStands) {
  ResultScreensWorld w(TrioClearStage());
  CongratulationClearPopup* overlay = w.PlayToClear();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(w.host->IsStageClear());
  w.TapBackKey();
  // Frames enough for a delayed reaction to the key to show. The stack must still hold the overlay
  // and nothing else.
  w.Step(10);
  EXPECT_EQ(w.Overlay(), overlay);
  EXPECT_EQ(w.StackSize(), 1) << "and no pause popup opened";
}

// The offer date rule, with the clock standing at noon on 10 March 2025.
TEST(RateUs, TheOfferComesFromStage15UntilRatedAtMostOnceACalendarDay) {
  struct Case {
    int cleared;
    bool rated;
    engine::DateTime stored;  // all 0: never offered
    bool offered;
  };
  const engine::DateTime now{2025, 3, 10, 12, 0, 0};
  // The rows go through the rule's edges. 14 cleared stages are one too few and 15 are enough,
  // unless already rated. An offer stored for today blocks another, as does one stored for 12
  // March, which lies ahead of the clock. 31 December 2024 counts as earlier although its month
  // and day are the larger numbers, so the year has to be compared first.
  for (const Case c :
       {Case{14, false, {0, 0, 0}, false}, Case{15, false, {0, 0, 0}, true}, Case{15, true, {0, 0, 0}, false},
        Case{30, false, {2025, 3, 10}, false}, Case{30, false, {2025, 3, 9}, true}, Case{30, false, {2025, 3, 8}, true},
        Case{30, false, {2025, 3, 12}, false}, Case{30, false, {2024, 12, 31}, true}}) {
    OwnProgressStore own;
    engine::World world;
    PlayerData& player = world.CreateObject("PlayerData").AddComponent<PlayerData>();
    player.SetPresentLevel(c.cleared);
    player.SetIsRateUs(c.rated);
    player.SetRateUsYear(c.stored.year);
    player.SetRateUsMonth(c.stored.month);
    player.SetRateUsDay(c.stored.day);
    EXPECT_EQ(IsRateUsOfferDue(player, now), c.offered)
        << c.cleared << " " << c.rated << " " << c.stored.year << "-" << c.stored.month << "-" << c.stored.day;
  }
}

// Runs the same exit twice, with a prompt that can open and with one that cannot. The date is
// stored in both rounds, but only an open prompt may hold back the replay; otherwise a missing
// popup would leave the player stuck on the result.
TEST(RateUs, LeavingTheResultWaitsForThePromptAndNotForOneThatNeverOpened) {
  for (const bool promptExists : {true, false}) {
    ResultScreensWorld w(TrioClearStage());
    engine::Clock::Set({2025, 3, 10, 12, 0, 0});
    // 20 cleared stages are past the 15 the offer needs, so it is due in both rounds.
    w.Player().SetPresentLevel(20);
    w.Player().SetClearCount(12);
    if (!promptExists) PopupList::GetInstance()->Popup_Rate_Us = "NoSuchPopup";
    MissionClearPopup* result = w.SkipToClearResult();
    ASSERT_NE(result, nullptr);
    const engine::Handle<StageManager> played(w.rules);
    result->OnClickRePlay();
    w.Step(90);
    EXPECT_EQ(w.Player().RateUsDay(), 10) << "the offer's date is stored";
    // Without a prompt the scene may have gone already, and its host with it.
    RateUsPopup* prompt = played ? w.TopPopupOrNull<RateUsPopup>() : nullptr;
    EXPECT_EQ(prompt != nullptr, promptExists);
    EXPECT_EQ(static_cast<bool>(played), promptExists) << "the replay waits only for a prompt that is open";
    // Answering the prompt marks the player as rated and lets the waiting replay go on. In the
    // round without a prompt nothing is marked.
    if (prompt) prompt->OnClickReview();
    ASSERT_GE(w.StepUntil([&] { return !played; }), 0);
    EXPECT_EQ(w.Player().ClearCount(), 0);
    EXPECT_EQ(w.Player().IsRateUs(), promptExists);
    // The clock is shared by the whole program, so it is handed back to the system before the next
    // round or test reads it.
    engine::Clock::FollowSystem();
  }
}

}  // namespace
}  // namespace game::testing
