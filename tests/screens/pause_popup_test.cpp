// The pause popup: the back key with nothing open brings it, it holds play and the play-time
// count, and its music and effect switches are kept in the progress and shown again next time.

#include <gtest/gtest.h>

#include "foundation/sound_manager.h"
#include "screens/game_pause_popup.h"
#include "screens/result_screens_world.h"
#include "services/ads/ad_manager.h"

namespace game::testing {
namespace {

// Both taps go through the input system, so the path from key to popup is tested as well. Swapping
// and the interstitial timer are read while the popup is open and again once it is gone.
TEST(PausePopup, TheBackKeyWithNothingOpenPausesAndAgainResumes) {
  ResultScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  w.Step(60);
  ADManager& ads = *ADManager::GetInstance();
  EXPECT_TRUE(ads.IsInterstitialTimerOn());
  w.TapBackKey();
  GamePausePopup* pause = w.TopPopupOrNull<GamePausePopup>();
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(w.registry->IsSwapAble);
  EXPECT_FALSE(ads.IsInterstitialTimerOn());
  w.Step(40);
  w.TapBackKey();
  // StepUntil gives -1 after 1200 frames, so a popup that never leaves the stack fails here
  // instead of hanging the test.
  ASSERT_GE(w.StepUntil([&] { return w.TopPopupOrNull<GamePausePopup>() == nullptr; }), 0);
  EXPECT_TRUE(w.registry->IsSwapAble);
  EXPECT_TRUE(ads.IsInterstitialTimerOn());
}

TEST(PausePopup, TheSwitchesSetTheVolumesAndAreKeptForTheNextPause) {
  ResultScreensWorld w(TrioStage());
  ASSERT_GE(w.StepUntilWaiting(), 0);
  SoundManager& sound = *SoundManager::GetInstance();
  w.host->OnGamePause();
  GamePausePopup* pause = w.TopPopupOrNull<GamePausePopup>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->soundBGM->IsOn());
  // No frame is stepped before the checks, so the volume, the stored setting and the sprite must
  // all change within this call.
  pause->soundBGM->SetIsOn(false);
  EXPECT_EQ(sound.BGMSource->volume, 0.f);
  EXPECT_FALSE(w.Player().IsPlayBGM());
  EXPECT_EQ(pause->soundBGMImage->sprite, pause->bgmImage[1]);
  pause->soundSFX->SetIsOn(false);
  for (const auto& source : sound.SFXSource) EXPECT_EQ(source->volume, 0.f);
  EXPECT_FALSE(w.Player().IsPlaySFX());
  pause->soundSFX->SetIsOn(true);
  for (const auto& source : sound.SFXSource) EXPECT_FLOAT_EQ(source->volume, 1.f);
  EXPECT_TRUE(w.Player().IsPlaySFX());
  pause->OffPopupSetting();
  // The first popup must be gone before the next is opened, or TopPopupOrNull could find the old
  // one. From here until it is set again, pause must not be used.
  ASSERT_GE(w.StepUntil([&] { return w.TopPopupOrNull<GamePausePopup>() == nullptr; }), 0);

  w.host->OnGamePause();
  pause = w.TopPopupOrNull<GamePausePopup>();
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->soundBGM->IsOn()) << "music stays off";
  EXPECT_TRUE(pause->soundSFX->IsOn());
  EXPECT_EQ(pause->soundBGMImage->sprite, pause->bgmImage[1]);
  // Giving a switch its stored state could itself count as a change, so the effects setting is
  // read again after the popup opens.
  EXPECT_TRUE(w.Player().IsPlaySFX()) << "showing the switches changes no setting";
  pause->soundBGM->SetIsOn(true);
  // Music comes back at 0.8, not at the 1.0 of the effects.
  EXPECT_FLOAT_EQ(sound.BGMSource->volume, 0.8f);
  EXPECT_TRUE(w.Player().IsPlayBGM());
  EXPECT_EQ(pause->soundBGMImage->sprite, pause->bgmImage[0]);
}

TEST(PausePopup, TheMapAndTheReplayLeaveThroughTheCurtain) {
  struct Case {
    void (GamePausePopup::*press)();
    const char* scene;
  };
  for (const Case c :
       {Case{&GamePausePopup::OnClickGoMain, "MainScene"}, Case{&GamePausePopup::OnClickRePlay, "GameScene"}}) {
    // Each button leaves the scene, so each case needs a world of its own.
    ResultScreensWorld w(TrioStage());
    ASSERT_GE(w.StepUntilWaiting(), 0);
    w.host->OnGamePause();
    const engine::Handle<StageManager> played(w.rules);
    (w.TopPopupOrNull<GamePausePopup>()->*c.press)();
    // The wait is for the end of the old stage manager, not for a scene name: a replay goes from
    // GameScene to GameScene, so a check of the name alone would hold before anything had
    // happened.
    ASSERT_GE(w.StepUntil([&] { return !played; }), 0);
    EXPECT_EQ(w.world.ActiveScene().Name(), c.scene);
  }
}

}  // namespace
}  // namespace game::testing
