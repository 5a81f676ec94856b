#pragma once
// The contract of every popup: what it does when the back key reaches it on top of the stack,
// when it opens, when it closes and when any of its buttons is pressed. The popup host creates
// popups as its last children; the helpers below are the steps most popups share.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class PopupManager;
class UserGold;

class PopupSetting : public engine::Component {
 public:
  virtual void PressedBackKey() = 0;
  virtual void OnPopupSetting() = 0;
  virtual void OffPopupSetting() = 0;
  virtual void OnButtonClick() = 0;

  // The host this popup is a child of; nullptr when it stands elsewhere (a banner under the canvas).
  PopupManager* ParentHostOrNull() const;

  // The popup's own coin label, registered with the host while the popup is open.
  engine::Handle<UserGold> Gold;

  // "DestroyPopup": the end of the closing animation removes the popup.
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 protected:
  // The usual opening: the notch shade on, the clip "Popup", the coin label registered with the
  // host, and in the play scene taps off (a popup covering the board also turns the blocks'
  // colliders off).
  void OpenAsUsual(bool coversBoard = false);
  // The reverse: the shade off, the label unregistered, taps (and colliders) on; then the
  // trigger "Off" on the popup's animator, whose closing animation removes the popup, or
  // without an animator the popup goes at once.
  void CloseAsUsual(bool coversBoard = false);
  // The same steps but the removal: for a popup that goes at once or in its own way.
  void ReleaseAsUsual(bool coversBoard = false);
  // The trigger "Off", or destruction at once without an animator.
  void FireOffOrDestroy();
  // Out of the stage through the parent host's curtain: to the main scene (black), or the play
  // scene again (a tip picture), for a replay or the next stage.
  void LeaveStage(bool toMainScene);
  // The ad facade's count of play time, which the results, the continue offer and the pause
  // popup stop while they stand.
  static void CountPlayTime(bool on);
};

}  // namespace game
