#pragma once
// The star gauge on the clear result: the stars of the clear fill it one by one, and once it is
// full the star chest shows; its press opens the chest. SimpleChest is a small chest display that
// no flow of the game uses.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class PopupManager;

class StarChestStatus : public engine::Component {
 public:
  engine::Handle<engine::Image> StarGauge;
  engine::Handle<engine::Text> StarText;
  // A popup whose parent is the popup host (the clear result).
  engine::Handle<engine::GameObject> _parentPopup;

  // "my / need" and the gauge's fill, my over need clamped to 0..1: a target of 0 is full once a
  // star is in and empty before.
  void StarGaugeSetting(int MyStar, int NeedStar);
  // One more star; `num` 1 is the last of them, after which a full gauge shows the chest
  // ("StarChestOn") and an unfilled one gives the touch back.
  void PlusMyStar(int num);
  // The chest is taken: it hides ("StarChestOff"), the touch is given back and the chest opens.
  void UnLockPop();

  int MyStar() const { return _myStar; }
  int NeedStar() const { return _needStar; }
  bool IsFull() const;
  // The fill StarGaugeSetting gives for these counts.
  static float GaugeFill(int MyStar, int NeedStar);

 private:
  PopupManager* HostOrNull() const;

  int _myStar = 0;
  int _needStar = 0;
};

class SimpleChest : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _chest;
  engine::Handle<engine::Image> rewardImage;
  engine::Handle<engine::Text> rewardText;

  void StartOpen(engine::SpritePtr sprite, int intValue);
  void SetActiveFalse();
};

}  // namespace game
