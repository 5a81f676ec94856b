#pragma once
// What the in-stage tutorial shows on the screen beside the board: the guide character, the
// tapping hand, the text box with its skip button and next-chapter hint, and the HUD parts it
// hides or darkens. The screens implement it; the tutorial knows only this interface, and
// without one it still runs its chapters on the board. Missing parts make their calls do nothing.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class TutorialView : public engine::Component {
 public:
  // The character at an anchored position of the screen, playing its animation trigger.
  virtual void ShowCharacter(engine::Vector2 anchoredPosition, std::string_view trigger) = 0;
  virtual void HideCharacter() = 0;
  // The hand over a point of the board (scene units), tapping it; hiding resets its flags.
  virtual void ShowHand(engine::Vector3 boardPoint) = 0;
  virtual void HideHand() = 0;
  // The text box with the text of a term, at an anchored position.
  virtual void ShowTextBox(std::string_view term, engine::Vector2 anchoredPosition) = 0;
  virtual void HideTextBox() = 0;
  virtual void SetSkipButton(bool shown) = 0;
  virtual void SetNextChapterHint(bool shown) = 0;
  // The HUD parts the tutorial keeps out of the way, and the pictures it darkens with the board.
  virtual void SetHudHidden(bool hidden) = 0;
  virtual void SetDarkImages(bool dark) = 0;
  // The explanation text never shrinks below this size to fit its box.
  virtual void SetSmallestFontSize(int size) = 0;
  // The whole panel, shown while the tutorial runs.
  virtual void SetPanelActive(bool active) = 0;
};

}  // namespace game
