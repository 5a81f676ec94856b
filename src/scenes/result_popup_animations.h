#pragma once
// The animator controllers of the stage's result popups (the mission-complete overlay, the clear
// result with its star row, reward box, button list and star-chest gauge, the continue offer and
// the star chest). Their lengths come from the screens' timing file.

#include <string_view>

#include "scenes/popup_timings.h"

namespace engine {
class World;
}

namespace game {

inline constexpr std::string_view kCongratulationClearController = "CongratulationClear";
inline constexpr std::string_view kMissionClearController = "MissionClear";
inline constexpr std::string_view kClearStarsController = "ClearStars";
inline constexpr std::string_view kClearStarController = "ClearStar";
inline constexpr std::string_view kRewardBoxController = "RewardBox";
inline constexpr std::string_view kButtonListController = "ButtonList";
inline constexpr std::string_view kStarChestGaugeController = "StarChestGauge";
inline constexpr std::string_view kContinueOfferController = "ContinueOffer";
inline constexpr std::string_view kStarChestController = "StarChest";
inline constexpr std::string_view kChestButtonController = "ChestButton";
inline constexpr std::string_view kChestRewardController = "ChestReward";

void RegisterResultPopupAnimations(engine::World& world, const PopupTimings& timings);

}  // namespace game
