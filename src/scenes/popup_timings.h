#pragma once
// How long the screens' animations play, from assets/settings/popup_timings.json, so that a
// designer can retime a popup without a new build. A missing file or a bad entry keeps the
// value below for that entry, with one log line naming it.

#include <string_view>

namespace game {

struct PopupTimings {
  float popupOpen = 0.25f;
  float popupClose = 0.2f;
  float curtainClose = 0.45f;
  float curtainOpen = 0.9f;
  float goalOpen = 0.35f;
  float goalClose = 0.3f;
  // The extra-moves banner: a lead-in, one added move per interval, then the way out.
  float movePlusLead = 0.35f;
  float movePlusInterval = 0.12f;
  float movePlusTail = 0.45f;
  int movePlusMovesReward = 5;
  int movePlusMovesContinue = 5;
  float moveWarningShow = 1.6f;
  float shuffleShow = 1.1f;
  float comboShow = 1.f;
  float coinCount = 1.4f;
  float coinBurst = 0.6f;
  float moveCounterWarning = 0.6f;
  float offerShow = 0.35f;
  float offerImpact = 0.5f;
  // The tutorial's hand taps once per period; the character's gestures last this long.
  float tutorialHandClick = 0.9f;
  float tutorialCharacterGesture = 0.8f;
  // The mission-complete overlay: its lead-in to the ceremony (the end bonus starts then) and
  // its way out once the clear result stands.
  float clearCeremonyLead = 1.2f;
  float clearOverlayEnd = 0.35f;
  // The clear result: before the first star, between stars, after the last; the reward box and
  // the button list popping in.
  float clearStarLead = 0.15f;
  float clearStarInterval = 0.35f;
  float clearStarTail = 0.3f;
  float clearBoxShow = 0.35f;
  float clearButtonsShow = 0.35f;
  // The star chest: its entry and its opening.
  float chestEnter = 0.4f;
  float chestOpening = 0.5f;

  static constexpr std::string_view kResource = "settings/popup_timings";
  // Seconds from more than 0 to 10; moves from 0 to 20.
  static PopupTimings FromJson(std::string_view json);
  static PopupTimings Load();
};

}  // namespace game
