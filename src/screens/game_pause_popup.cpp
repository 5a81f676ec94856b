/*
 * Opening stops the play-time count, turns the stage's external hand status off and brings the
 * toggles in line with the stored settings. After that a changed toggle drives everything: its
 * icon, the live volume of the audio sources and the player's record. Closing turns the hand
 * status back on, while the play-time count resumes only when the object is destroyed.
 */
#include "screens/game_pause_popup.h"

#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"
#include "turn/stage_manager.h"

namespace game {

void GamePausePopup::Awake() {
  CountPlayTime(false);
  OnPopupSetting();
}

void GamePausePopup::OnPopupSetting() {
  if (StageManager* stage = StageManager::GetInstance()) stage->SetHandStatusExternal(false);
  ToggleCheck();
  OpenAsUsual();
}

// Only a stored "off" is applied; with the setting on, a toggle keeps the state it already has.
// The icons are chosen afterwards from the toggles, so a stored "off" ends on entry 1.
void GamePausePopup::ToggleCheck() {
  const PlayerData* player = PlayerData::GetInstance();
  if (!player) return;
  // Switched without notice: setting up is no change of the player's.
  if (engine::Toggle* music = soundBGM.Get(); music && !player->IsPlayBGM()) music->SetIsOnWithoutNotify(false);
  if (engine::Toggle* effects = soundSFX.Get(); effects && !player->IsPlaySFX()) effects->SetIsOnWithoutNotify(false);
  if (engine::Image* icon = soundBGMImage.Get(); icon && soundBGM) icon->sprite = bgmImage[soundBGM->IsOn() ? 0 : 1];
  if (engine::Image* icon = soundSFXImage.Get(); icon && soundSFX) icon->sprite = sfxImage[soundSFX->IsOn() ? 0 : 1];
}

// The toggle is recognised by its address, so one handler serves both and any other toggle changes
// nothing.
void GamePausePopup::ChangeToggle(engine::Toggle& toggle) {
  const bool on = toggle.IsOn();
  PlayerData* player = PlayerData::GetInstance();
  SoundManager* sound = SoundManager::GetInstance();
  if (&toggle == soundBGM.Get()) {
    if (engine::Image* icon = soundBGMImage.Get()) icon->sprite = bgmImage[on ? 0 : 1];
    if (sound && sound->BGMSource) sound->BGMSource->volume = on ? kMusicVolume : 0.f;
    if (player) player->SetIsPlayBGM(on);
  } else if (&toggle == soundSFX.Get()) {
    if (engine::Image* icon = soundSFXImage.Get()) icon->sprite = sfxImage[on ? 0 : 1];
    if (sound) {
      for (const auto& source : sound->SFXSource) {
        if (source) source->volume = on ? kEffectVolume : 0.f;
      }
    }
    if (player) player->SetIsPlaySFX(on);
  }
}

void GamePausePopup::OnClickGoMain() {
  LeaveStage(/*toMainScene=*/true);
}

void GamePausePopup::OnClickRePlay() {
  LeaveStage(/*toMainScene=*/false);
}

void GamePausePopup::OffPopupSetting() {
  // A second close request must not run the closing steps again.
  if (closed_) return;
  closed_ = true;
  if (StageManager* stage = StageManager::GetInstance()) stage->SetHandStatusExternal(true);
  CloseAsUsual();
}

void GamePausePopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

}  // namespace game
