#pragma once
// The popup host of a scene: a component on the interface object "PopupManager" inside the
// canvas. Popups are created from the scene's templates (`PopupList`) as its children; the last
// child is the top of the stack and gets the back key, and with no popup open the back key
// opens the scene's own back-key popup. The host also drives the notch shade while popups are
// open and keeps the scene's coin labels, which count up after a gain.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "services/ads/reward_popup_host.h"

namespace game {

class NotchHighlight;
class UserGold;

class PopupManager : public engine::Component, public RewardPopupHost {
 public:
  static constexpr std::string_view kObjectName = "PopupManager";
  static constexpr float kBackKeyInterval = 0.5f;

  // The host of the loaded scenes, found by its object's name; nullptr when there is none.
  static PopupManager* FindOrNull();

  // The popup the back key opens when no popup is open (a template name; empty for none).
  std::string BackKeyPop;
  std::vector<engine::Handle<NotchHighlight>> notchHighlights;
  // The scene's own coin label, may be empty.
  engine::Handle<UserGold> gold;
  int notchCount = 0;
  // Seconds before the back key is read again.
  float BackKeyDelay = kBackKeyInterval;
  std::vector<engine::Handle<UserGold>> golds;

  // Set while the victory overlay is up: the back key is ignored.
  bool IsStageClear() const { return _isStageClear; }
  void SetIsStageClear(bool value) { _isStageClear = value; }
  // Set while a booster animation runs: the back key and the pause are ignored.
  void SetisItemAnimation(bool value) { IsItemAnimation = value; }
  bool IsItemAnimationRunning() const { return IsItemAnimation; }

  // --- The popups, each created as the last child (the top of the stack) unless noted ---
  engine::GameObject* OnClickMissionGuid();
  void OnShufflePop();
  // The continue offer for the continues made so far in this stage; nullptr when none opened.
  engine::GameObject* OnBuyToRemainMove(int Count);
  // Under the host's parent, not on the stack.
  void OnMoveWarring();
  // Closes every popup but the curtain first, then pauses the music; nullptr when the overlay
  // could not be made.
  engine::GameObject* OnCongratulationClear();
  // The second overlay, which no flow opens.
  void OnCongratulationClear_2(int star, float fillAmount);
  // 1: moves from an advertisement ("Reward"), 0: moves from a continue ("Continue").
  void OnClickMovePlus(int type);
  void OnImpossibleMission();
  void OnMissionClear(int star, float fillAmount);
  engine::GameObject* OnMissionFail();
  void OnGamePause();
  // 0 hammer, 1 cross, 2 bomb, 3 colour.
  void OnClickBuyItem(int WhatItem);
  void OnClickUseItem(int WhatItem);
  void OnClickSetup();
  void OnPackagePopup();
  void OnClickShopMainButton();
  void OnClickShopPlayButton();
  void OnClickLanguage();
  void OnClickTutorial();
  void OnClickPrivacyPolicy();
  void OnClickTermsOfService();
  void OnClickDailyBonus();
  // The rate-us prompt; nullptr when none opened.
  engine::GameObject* OnClickRateUs();
  void OnClickStarChest();
  void OnClickLoadQuestion();
  void CallLoadingPop();
  void OnClickRoulette(bool isDailySpin);
  void CallTextLog(int num);
  // The coins-gained popup for coins the caller has already added.
  engine::GameObject* GetCoin(int value) override;
  // The rewarded-ad wait cover, only over an empty stack.
  void ExceptionPopup();
  // The rewarded-ad wait popup for a screen whose ad has not loaded; nullptr when none opened.
  RewardWaitPopup* CallRewardLoadingPop(RewardAsker& asker) override;
  // A continue paid by a rewarded ad: the open continue offer grants it.
  void RewardContinueStage() override;
  // The seven-day bonus on the title's Play: nothing on the day of the last visit, else the bonus
  // popup (its day back to the first after a missed day). The visit's date is stored by the
  // popup with the bonus it pays, in one transaction.
  engine::GameObject* CallWeeklyBonus();
  // A scene change through the curtain. Image 0 draws a tip picture from 0 to 9, 100 is black.
  void CallLoadingTutorialPop(std::string_view SceneName, int SceneImage);
  // The opening of the curtain in a play scene entered through one.
  void CallLoadingTutorialPop();
  // Nothing below 6; 6, 7 and 8 or more each have their banner, under the host's parent.
  void OnComboPop(int ComboCount);

  // --- The stack ---
  void InputStageNumber(int num);
  void OnBackKey();
  // Removes every child that is neither a popup nor a coins-gained popup (the wait covers).
  void DeleteExceptionPopup();
  // Ends every mission-complete overlay and gives the back key back.
  void UnLockTouch();
  // The star chest has paid: every clear result on the stack is told.
  void ChestOpen();
  void SetNotchHighlight(bool on);
  // The popups among the children, from the top of the stack down.
  template <class T>
  void ForEachFromTop(const std::function<void(T&)>& call) const;

  // --- Coin labels ---
  void GoldAdd(UserGold* label);
  void GoldRemove(UserGold* label);
  void GoldRefresh();
  void GoldFix();
  // Another active listed label than the one given, else the one given.
  UserGold* GetGold(UserGold* label) const;

  // The games service's achievements screen, where the service is there.
  void OpenAchievement();

  // --- Links (the addresses are settings) ---
  void OnClickMoreGame();
  void OnClickPrivacyPolicyURL();
  void FaceBookLike();
  void TirvoYoutubeCannel();
  void OnClickServiceCenter();
  // The game's own page in the store, for a review.
  void OnClickReview();
  // URL-escaped, with every space as "%20".
  static std::string EscapeURL(std::string_view text);

  // 0 for the stages that open with a tutorial popup, 1 for every other.
  static int SerchTutorialStage(int stage);

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::GameObject* CreatePopup(const std::string& templateName);
  engine::GameObject* CreateBanner(const std::string& templateName);
  void CloseEveryPopup(bool keepCurtain);
  bool IsBackKeyPressed() const;
  bool HasCurtain() const;

  bool _isStageClear = false;
  bool IsItemAnimation = false;
};

template <class T>
void PopupManager::ForEachFromTop(const std::function<void(T&)>& call) const {
  std::vector<engine::Handle<T>> found;
  for (int i = transform().ChildCount() - 1; i >= 0; --i) {
    if (T* popup = transform().GetChild(i)->gameObject().template GetComponent<T>()) found.emplace_back(popup);
  }
  for (const auto& popup : found) {
    if (T* p = popup.Get()) call(*p);
  }
}

}  // namespace game
