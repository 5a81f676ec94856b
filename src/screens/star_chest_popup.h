#pragma once
// The star chest of the clear result: the chest pops open and reveals a coin amount and a
// booster, both drawn with fixed weights and added to the progress together the moment they are
// drawn. Its close button removes the popup; the back key presses it once it shows.

#include <vector>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/popup_setting.h"

namespace game {

class StarChestPopup : public PopupSetting {
 public:
  engine::Handle<engine::GameObject> _buttonClose;

  // Only once the close button shows.
  void PressedBackKey() override;
  void OnPopupSetting() override {}
  // As if the close button had been pressed.
  void OffPopupSetting() override;
  void OnButtonClick() override;
};

// On the chest inside the popup.
class StarChestScript : public engine::Component {
 public:
  static constexpr float kCoinShows = 0.98f;
  static constexpr float kBoosterShows = 0.48f;
  static constexpr float kCloseShows = 0.4f;

  engine::Handle<engine::GameObject> ChestParticle;
  engine::Handle<engine::GameObject> OpenButton;
  engine::Handle<engine::GameObject> CloseButton;
  // The coin and the booster holders; each one's parent carries the animator that shows it.
  engine::Handle<engine::Image> lItem;
  engine::Handle<engine::Image> rItem;
  // The booster pictures: 0 hammer, 1 cross, 2 bomb, 3 colour.
  std::vector<engine::SpritePtr> ItemList;
  engine::SpritePtr GoldImage;
  // The three coin amounts, drawn 3 : 2 : 1.
  std::vector<int> Gold;
  engine::Handle<engine::Text> _goldText;
  engine::Handle<engine::GameObject> ChestLight;

  // The open button.
  void StartAnim();
  void ChestOpen();
  // The close button: the chest and its popup go.
  void EndAnim();
  // The reveal: draws and pays the rewards at once, then shows them one after the other. Runs
  // once per chest.
  void StartReveal();

  int WonGold() const { return wonGold_; }
  int WonBooster() const { return wonBooster_; }
  bool IsRevealed() const { return revealed_; }

  // The draws: Gold[0], Gold[0], Gold[0], Gold[1], Gold[1], Gold[2] and the boosters 0, 0, 0, 1,
  // 1, 2, 2, 3, each entry as likely as the next.
  static int DrawGold(const std::vector<int>& amounts);
  static int DrawBooster();

 private:
  engine::Routine Reveal();

  bool revealed_ = false;
  int wonGold_ = 0;
  int wonBooster_ = -1;
};

// The chest's entry: leaving it shows the open button.
class StarChestOpenAnim : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

// The chest's opening: leaving it opens every animator of the chest and starts the reveal.
class StarChestAnim : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

class StarChestCloseAnim : public engine::StateMachineBehaviour {};

}  // namespace game
