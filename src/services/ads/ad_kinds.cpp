/*
 * Gives each placement the text of its enumerator, with one overload per enum; the views point at
 * string literals and stay valid for the whole run.
 */
#include "services/ads/ad_kinds.h"

namespace game {

std::string_view KindName(EBannerKind kind) {
  switch (kind) {
    case EBannerKind::PLAY:
      return "PLAY";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer. Without a
  // default label, compilers can warn about an enumerator that has no case.
  return "?";
}

std::string_view KindName(EInterstitialKind kind) {
  switch (kind) {
    case EInterstitialKind::NEXTSTAGE:
      return "NEXTSTAGE";
    case EInterstitialKind::CONTINUESTAGE:
      return "CONTINUESTAGE";
    case EInterstitialKind::WORLDMAP:
      return "WORLDMAP";
  }
  return "?";
}

std::string_view KindName(ERewardedKind kind) {
  switch (kind) {
    // The interstitial overload returns the same text, so only the log line's suffix tells the two
    // apart.
    case ERewardedKind::WORLDMAP:
      return "WORLDMAP";
    case ERewardedKind::BUYITEM:
      return "BUYITEM";
    case ERewardedKind::MISSIONGUID:
      return "MISSIONGUID";
    case ERewardedKind::CONTINUE:
      return "CONTINUE";
    case ERewardedKind::STARCHEST:
      return "STARCHEST";
    case ERewardedKind::ROULETTE:
      return "ROULETTE";
    case ERewardedKind::PLAYSCENE:
      return "PLAYSCENE";
    case ERewardedKind::FAIL:
      return "FAIL";
  }
  return "?";
}

}  // namespace game
