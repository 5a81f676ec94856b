#pragma once
// The animator controllers of the screens: popups opening and closing, the curtain, the
// stage-goal popup, the banners, the coins-gained popup, the moves counter's warning, the
// in-play offer and the tutorial's hand and character. Their lengths come from the screens' timing file.

#include <string_view>

#include "scenes/popup_timings.h"

namespace engine {
class World;
}

namespace game {

inline constexpr std::string_view kPopupController = "Popup";
inline constexpr std::string_view kCurtainController = "Curtain";
inline constexpr std::string_view kMissionGuidController = "MissionGuid";
inline constexpr std::string_view kMovePlusController = "MovePlus";
inline constexpr std::string_view kMoveWarringController = "MoveWarring";
inline constexpr std::string_view kComboController = "ComboBanner";
inline constexpr std::string_view kShuffleController = "ShuffleBanner";
inline constexpr std::string_view kGetCoinController = "GetCoin";
inline constexpr std::string_view kCoinBurstController = "CoinBurst";
inline constexpr std::string_view kMoveCounterController = "MoveCounter";
inline constexpr std::string_view kRewardOfferController = "RewardOffer";
inline constexpr std::string_view kTutorialHandController = "TutorialHand";
inline constexpr std::string_view kTutorialCharacterController = "TutorialCharacter";

void RegisterPopupAnimations(engine::World& world, const PopupTimings& timings);

}  // namespace game
