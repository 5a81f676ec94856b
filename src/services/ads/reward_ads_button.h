#pragma once
// A button that offers a reward for watching an advertisement (the shop, the booster-use and the
// package popups). It hides itself for good when the device had no internet at its start, and a
// button of the play type shows one of its four booster icons, drawn at random. A press asks for
// the rewarded ad of its type (waiting on the wait popup while the ad loads); the reward of its
// type is paid only from the ad's reward, once, and then the button hides.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "services/ads/ad_kinds.h"
#include "services/ads/reward_popup_host.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

enum class ERewardType { MAIN = 0, PLAY = 1, MOVE = 2, RESULT = 3, ROULETTE = 4, SHOP = 5, CONTINUE = 6 };

class RewardAdsButton : public engine::Component, public RewardAsker {
 public:
  // The placement whose rewarded ad a button of the type shows.
  static ERewardedKind PlacementOf(ERewardType type);

  // Coins of the coin types.
  int RewardCoin = 100;
  ERewardType RewardType = ERewardType::MAIN;
  // Shown and hidden with the button; empty entries are skipped.
  std::vector<engine::Handle<engine::GameObject>> RewardImageObj;
  // Drives "AdsLoading" and, for MOVE, "IsRewarded"; may be absent.
  engine::Handle<engine::Animator> animator;
  // A play button's four booster icons, in the order of the drawn number.
  std::vector<engine::Handle<engine::GameObject>> rewardItemObj;

  void SetRewardAnimType(int value) { RewardAnimType = value; }
  int RanNum() const { return ranNum; }
  bool IsNetworkOk() const { return isNetworkOk; }

  void SetActiveMode(bool value);
  // A play button: draws the booster 0 to 3 and shows only its icon.
  void ItemChange();
  // The press.
  void ShowAds();
  // The reward of the button's type; runs only from a watched ad.
  void GetReward();
  void CancelReward() override;
  void CloseRewardPopup() override;

  void Start() override;
  void Update() override;

 private:
  void SetAdsLoading(bool value);

  int RewardAnimType = 0;
  engine::Handle<engine::Image> _image;
  bool isNetworkOk = true;
  int ranNum = 0;
};

}  // namespace game
