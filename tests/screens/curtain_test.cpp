// The curtain of a scene change: closing over the old scene until its animation has played,
// opening over the new board with taps held and the turn loop waiting, then the stage-goal popup.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/play_state.h"
#include "foundation/sound_manager.h"
#include "screens/play_screens_world.h"
#include "screens/popup_loading_tutorial.h"
#include "screens/popup_mission_guid.h"

namespace game::testing {
namespace {

PopupMissionGuid* GoalPopupOrNull(PlayScreensWorld& w) {
  for (int i = 0; i < w.StackSize(); ++i) {
    engine::GameObject& child = w.host->transform().GetChild(i)->gameObject();
    if (auto* goal = child.GetComponent<PopupMissionGuid>(); goal && child.ActiveInHierarchy()) return goal;
  }
  return nullptr;
}

TEST(Curtain, TheOpeningHoldsTapsAndTheLoopThenTheGoalPopupShowsTheMissionsUntilATap) {
  for (const int image : {3, LoadingImageManager::kBlack}) {
    SCOPED_TRACE(image);
    PlayScreensWorld w(TrioStage(), {.throughCurtain = true, .image = image});
    PopupLoadingTutorial* curtain = w.TopPopupOrNull<PopupLoadingTutorial>();
    ASSERT_NE(curtain, nullptr);
    const engine::Handle<PopupLoadingTutorial> open(curtain);
    EXPECT_EQ(curtain->TutorialImage->gameObject().ActiveSelf(), image == 3) << "the picture or plain black";
    EXPECT_FALSE(LoadingImageManager::Of(w.world).CallLoadingPopup) << "cleared by the opening";

    // Something else switching taps on during the opening does not let a tap through.
    int openingFrames = 0;
    while (open && openingFrames < 600) {
      w.registry->IsSwapAble = true;
      w.ClickBlock(4, 7);
      ++openingFrames;
      if (open) {
        EXPECT_EQ(w.logic->GetStateName(), "MAPSETTING");
        EXPECT_EQ(w.rules->PreMoveCount, 20) << "no tap during the opening";
      }
    }
    ASSERT_FALSE(open) << "the curtain removed itself";

    PopupMissionGuid* goal = GoalPopupOrNull(w);
    ASSERT_NE(goal, nullptr) << "the goal popup follows the opening";
    w.Step();
    EXPECT_TRUE(goal->mImages[0]->gameObject().ActiveSelf());
    EXPECT_EQ(goal->mTexts[0]->text, "X 12");
    EXPECT_EQ(goal->mTexts[1]->text, "X 9");
    EXPECT_FALSE(goal->mImages[2]->gameObject().ActiveSelf()) << "places beyond the missions are hidden";
    EXPECT_FALSE(w.registry->IsSwapAble) << "the goal popup holds taps";
    w.Step(120);
    EXPECT_EQ(w.logic->GetStateName(), "MAPSETTING") << "the loop waits for the goal popup";

    const engine::Handle<PopupMissionGuid> shown(goal);
    w.Click({270.f, 480.f});
    w.Click({270.f, 480.f});  // a second tap while it closes changes nothing
    ASSERT_GE(w.StepUntilWaiting(), 0);
    EXPECT_FALSE(shown) << "closed by the tap";
    EXPECT_TRUE(w.registry->IsSwapAble);
    EXPECT_EQ(PlayState::Of(w.world).AnimCount, 0) << "every raise was lowered";
    EXPECT_EQ(w.host->notchCount, 0);
    EXPECT_EQ(w.rules->PreMoveCount, 20) << "the taps on the popup were not moves";
  }
}

TEST(Curtain, TheStageMusicStartsWithTheOpeningBlackOrWithAPicture) {
  for (const int image : {3, LoadingImageManager::kBlack}) {
    PlayScreensWorld w(TrioStage(), {.throughCurtain = true, .image = image, .sound = true});
    const SoundManager& sound = *SoundManager::GetInstance();
    ASSERT_EQ(sound.sceneBGM.size(), 2u);
    ASSERT_TRUE(sound.BGMSource);
    EXPECT_EQ(sound.BGMSource->clip, sound.sceneBGM[1]) << image;
    EXPECT_TRUE(sound.BGMSource->IsPlaying()) << image;
  }
}

TEST(Curtain, ASceneChangeWaitsForTheClosingAndTheNewPlaySceneOpensWithTheSamePicture) {
  PlayScreensWorld w(TrioStage());
  w.host->CallLoadingTutorialPop("GameScene", 0);
  const int image = LoadingImageManager::Of(w.world).LoadingImageNumber;
  EXPECT_GE(image, 0);
  EXPECT_LT(image, LoadingImageManager::kTipPictures);
  const engine::Handle<PopupLoadingTutorial> closing(w.TopPopupOrNull<PopupLoadingTutorial>());
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->TutorialImage->sprite->name, "LoadingTip_" + std::to_string(image));
  EXPECT_TRUE(LoadingImageManager::Of(w.world).CallLoadingPopup);

  // A second change while the first one runs is refused.
  engine::LogCapture log;
  w.host->CallLoadingTutorialPop("GameScene", 100);
  EXPECT_TRUE(log.Contains("a curtain is already changing the scene"));
  EXPECT_EQ(w.StackSize(), 1);

  // However fast the load, the old scene stays until the closing has played (0.45 s).
  const engine::Handle<StageManager> oldScene(w.rules);
  const int closed = w.StepUntil([&] { return closing && closing->isSceneChange; });
  EXPECT_GE(closed, 26);
  EXPECT_TRUE(oldScene) << "still the old scene when the closing ends";
  EXPECT_LE(w.StepUntil([&] { return !oldScene; }, 3), 2) << "then the new one takes over";

  w.Step();
  w.host = PopupManager::FindOrNull();
  PopupLoadingTutorial* opening = w.TopPopupOrNull<PopupLoadingTutorial>();
  ASSERT_NE(opening, nullptr) << "the new play scene opens its curtain";
  ASSERT_TRUE(opening->TutorialImage->gameObject().ActiveSelf());
  EXPECT_EQ(opening->TutorialImage->sprite->name, "LoadingTip_" + std::to_string(image));
}

TEST(Curtain, AnUnknownSceneIsRefusedAndTheBackKeyPassesOverTheCurtain) {
  {
    PlayScreensWorld plain(TrioStage());
    engine::LogCapture log;
    plain.host->CallLoadingTutorialPop("NoSuchScene", 100);
    EXPECT_TRUE(log.Contains("there is no scene named 'NoSuchScene'"));
    EXPECT_EQ(plain.StackSize(), 0) << "no curtain closes";
  }
  PlayScreensWorld w(TrioStage(), {.throughCurtain = true, .image = 2});
  ASSERT_EQ(w.StackSize(), 2) << "the opening curtain and the goal popup it prepared";
  const engine::Handle<PopupMissionGuid> goal(w.TopPopupOrNull<PopupMissionGuid>());
  w.host->OnBackKey();
  const engine::Handle<PopupLoadingTutorial> curtain(w.TopPopupOrNull<PopupLoadingTutorial>());
  ASSERT_GE(w.StepUntil([&] { return !curtain; }), 0);
  ASSERT_TRUE(goal);
  w.Step(60);
  EXPECT_TRUE(goal && goal->gameObject().ActiveInHierarchy())
      << "the back key reached neither the curtain nor the goal popup prepared under it";
}

}  // namespace
}  // namespace game::testing
