/*
 * Decides from the stored stage, rating and date whether the prompt is due, and on closing
 * releases the host's children that wait for it. A press on review ends in the same closing path,
 * so the results go on either way.
 */
#include "screens/rate_us_popup.h"

#include <cstdint>

#include "foundation/player_data.h"
#include "foundation/sound_manager.h"
#include "screens/popup_manager.h"

namespace game {

bool IsRateUsOfferDue(const PlayerData& player, const engine::DateTime& now) {
  if (player.PresentLevel() < RateUsPopup::kFirstOfferedStage || player.IsRateUs()) return false;
  if (player.RateUsYear() == 0 && player.RateUsMonth() == 0 && player.RateUsDay() == 0) return true;
  const engine::DateTime offered{player.RateUsYear(), player.RateUsMonth(), player.RateUsDay()};
  // Whole days from now to the stored date, truncated toward zero: -1 or fewer is a day past.
  const std::int64_t seconds = offered.ToSeconds() - now.ToSeconds();
  // With 10 May stored, 18:00 that day gives -64800 / 86400 = 0, not due; midnight of 11 May gives
  // -1, due.
  return seconds / 86400 <= -1;
}

void StoreRateUsOffer(PlayerData& player, const engine::DateTime& now) {
  player.SaveTogether([&] {
    player.SetRateUsYear(now.year);
    player.SetRateUsMonth(now.month);
    player.SetRateUsDay(now.day);
  });
}

void RateUsPopup::OnPopupSetting() {
  PlaySound("DailyBonus");
}

void RateUsPopup::OffPopupSetting() {
  // The closing animation leaves time for a second tap or back key, which must not fire the
  // trigger again.
  if (closed_) return;
  closed_ = true;
  FireOffOrDestroy();
  PlaySound("Popup");
  PopupManager* host = ParentHostOrNull();
  if (!host) return;
  for (int i = 0; i < host->transform().ChildCount(); ++i) {
    engine::GameObject& sibling = host->transform().GetChild(i)->gameObject();
    for (ICoroutineAnimationController* waiting : sibling.GetComponents<ICoroutineAnimationController>()) {
      waiting->SetIsNext(true);
    }
  }
}

void RateUsPopup::OnClickReview() {
  if (PopupManager* host = ParentHostOrNull()) host->OnClickReview();
  if (PlayerData* player = PlayerData::GetInstance()) player->SetIsRateUs(true);
  OffPopupSetting();
}

void RateUsPopup::OnButtonClick() {
  PlaySound("ButtonPush");
}

}  // namespace game
