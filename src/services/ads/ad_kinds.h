#pragma once
// The placements: why a banner, an interstitial or a rewarded ad is shown. A member's name is
// what the ad log lines print.

#include <array>
#include <string_view>

namespace game {

enum class EBannerKind { PLAY = 0 };
enum class EInterstitialKind { NEXTSTAGE = 0, CONTINUESTAGE = 1, WORLDMAP = 2 };
enum class ERewardedKind {
  WORLDMAP = 0,
  BUYITEM = 1,
  MISSIONGUID = 2,
  CONTINUE = 3,
  STARCHEST = 4,
  ROULETTE = 5,
  PLAYSCENE = 6,
  FAIL = 7
};
// The four ad formats; no operation takes it.
enum class EADKind { BannerKind = 0, InterstitialKind = 1, RewardedKind = 2, UnifiedNativeKind = 3 };

// Every member of each placement kind, in ascending value.
inline constexpr std::array kAllBannerKinds{EBannerKind::PLAY};
inline constexpr std::array kAllInterstitialKinds{EInterstitialKind::NEXTSTAGE, EInterstitialKind::CONTINUESTAGE,
                                                  EInterstitialKind::WORLDMAP};
inline constexpr std::array kAllRewardedKinds{
    ERewardedKind::WORLDMAP,  ERewardedKind::BUYITEM,  ERewardedKind::MISSIONGUID, ERewardedKind::CONTINUE,
    ERewardedKind::STARCHEST, ERewardedKind::ROULETTE, ERewardedKind::PLAYSCENE,   ERewardedKind::FAIL};

std::string_view KindName(EBannerKind kind);
std::string_view KindName(EInterstitialKind kind);
std::string_view KindName(ERewardedKind kind);

}  // namespace game
