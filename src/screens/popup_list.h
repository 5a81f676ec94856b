/*
 * Pure data with no logic: string members with defaults, shared through one singleton. An entry
 * can be pointed at another template while the others keep their defaults. The names are matched
 * as text, so a misspelt value compiles and shows up only when that popup is opened.
 */
#pragma once
// The scene's popup templates, one field per popup, each the name of a registered object
// template (by default the field's own name). The popup host creates popups from these; a
// name the scene has not registered opens nothing and says so in the log.

#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace game {

// To add a popup, add a field here and register a template under the same text. Renaming a field
// alone changes nothing at run time, since its string still holds the old name; the string and the
// registered template have to change together.
class PopupList : public Singleton<PopupList> {
 public:
  std::string Popup_Shop_Main = "Popup_Shop_Main";
  std::string Popup_Shop_Play = "Popup_Shop_Play";
  std::string Popup_Setup_AOS = "Popup_Setup_AOS";
  std::string Popup_Setup_IOS = "Popup_Setup_IOS";
  std::string Popup_Tutorial = "Popup_Tutorial";
  std::string Popup_MiniTutorial = "Popup_MiniTutorial";
  std::string Popup_Language = "Popup_Language";
  std::string Popup_MoreGame = "Popup_MoreGame";
  std::string Popup_PrivacyPolicy = "Popup_PrivacyPolicy";
  std::string Popup_TermsOfService = "Popup_TermsOfService";
  std::string Popup_DailyBonus = "Popup_DailyBonus";
  std::string Popup_Rate_Us = "Popup_Rate_Us";
  std::string Popup_GamePause = "Popup_GamePause";
  std::string Popup_Packages = "Popup_Packages";
  std::string Popup_MissionGuid = "Popup_MissionGuid";
  std::string Popup_BuyToRemainMove = "Popup_BuyToRemainMove";
  std::string Popup_MoveWarring = "Popup_MoveWarring";
  std::string Popup_RemainMovePlus = "Popup_RemainMovePlus";
  std::string Popup_ImpossibleMission = "Popup_ImpossibleMission";
  std::string Popup_MissionFail = "Popup_MissionFail";
  std::string Popup_CongratulationClear = "Popup_CongratulationClear";
  std::string Popup_CongratulationClear_2 = "Popup_CongratulationClear_2";
  std::string Popup_MissionClear = "Popup_MissionClear";
  std::string Popup_Combo_Nice = "Popup_Combo_Nice";
  std::string Popup_Combo_Perfect = "Popup_Combo_Perfect";
  std::string Popup_Combo_Fantastic = "Popup_Combo_Fantastic";
  std::string Popup_Shuffle = "Popup_Shuffle";
  std::string Popup_ItemUse = "Popup_ItemUse";
  std::string Popup_ItemBuy = "Popup_ItemBuy";
  std::string Popup_StarChestOpen = "Popup_StarChestOpen";
  // This name and the two beginning with "Pop_" don't follow the "Popup_" pattern, so a name can't
  // be built from a prefix.
  std::string GetCoin = "GetCoin";
  std::string Popup_Loading = "Popup_Loading";
  std::string Popup_TextLog = "Popup_TextLog";
  std::string Popup_LoadQuestion = "Popup_LoadQuestion";
  std::string Popup_LoadingTutorial = "Popup_LoadingTutorial";
  std::string Popup_WeeklyBonus = "Popup_WeeklyBonus";
  std::string Popup_Roulette = "Popup_Roulette";
  std::string Pop_GameExit = "Pop_GameExit";
  // The spelling is part of the key: correcting it here alone would no longer match a template
  // registered under this text.
  std::string Pop_RewardExcption = "Pop_RewardExcption";
  std::string Popup_NotRewardedAds = "Popup_NotRewardedAds";
  // The one entry without a default: it starts empty, so check its size before taking an element.
  std::vector<std::string> TutorialsPopupList;
};

}  // namespace game
