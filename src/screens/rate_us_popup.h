#pragma once
// The rate-us prompt, offered when the player leaves a clear result: from stage 15 on, until the
// player has followed the review link, at most once a calendar day. Closing it lets the waiting
// results go on.

#include "engine/platform/date_time.h"
#include "screens/i_coroutine_animation_controller.h"
#include "screens/popup_setting.h"

namespace game {

class PlayerData;

// Stage 15 or later cleared, not rated, and no offer stored or the stored offer's date, at
// midnight, a whole day or more before `now` (never while it is today or later).
bool IsRateUsOfferDue(const PlayerData& player, const engine::DateTime& now);
// Today's date as the date of the last offer, its three fields in one transaction.
void StoreRateUsOffer(PlayerData& player, const engine::DateTime& now);

class RateUsPopup : public PopupSetting, public ICoroutineAnimationController {
 public:
  static constexpr int kFirstOfferedStage = 15;

  void PressedBackKey() override { OffPopupSetting(); }
  void OnPopupSetting() override;
  // Closes, then sets IsNext on every sibling that waits on it.
  void OffPopupSetting() override;
  void OnButtonClick() override;
  // The store page; the prompt is not offered again.
  void OnClickReview();

  void SetIsNext(bool value) override { isNext_ = value; }
  bool IsNext() const override { return isNext_; }

  void Awake() override { OnPopupSetting(); }

 private:
  bool isNext_ = false;
  bool closed_ = false;
};

}  // namespace game
