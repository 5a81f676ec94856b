#pragma once
// The pause popup of play: holds play (taps off, the tutorial hand hidden, no play time counted),
// switches the music and the sound effects, both kept in the player's record, and leads to the
// map or to a replay.

#include <array>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "screens/popup_setting.h"

namespace game {

class GamePausePopup : public PopupSetting {
 public:
  static constexpr float kMusicVolume = 0.8f;
  static constexpr float kEffectVolume = 1.f;

  engine::Handle<engine::Toggle> soundBGM;
  engine::Handle<engine::Toggle> soundSFX;
  engine::Handle<engine::Image> soundBGMImage;
  engine::Handle<engine::Image> soundSFXImage;
  // Entry 0 on, entry 1 off.
  std::array<engine::SpritePtr, 2> bgmImage;
  std::array<engine::SpritePtr, 2> sfxImage;

  // Either toggle's change: its icon, the volume and the stored setting.
  void ChangeToggle(engine::Toggle& toggle);
  // The toggles as the stored settings say.
  void ToggleCheck();
  void OnClickGoMain();
  void OnClickRePlay();

  void PressedBackKey() override { OffPopupSetting(); }
  void OnPopupSetting() override;
  void OffPopupSetting() override;
  void OnButtonClick() override;

  void Awake() override;
  void OnDestroy() override { CountPlayTime(true); }

 private:
  bool closed_ = false;
};

}  // namespace game
