#pragma once
// The ad-mediation package's SDK key, the banner, interstitial and rewarded ad unit ids, and the
// ad platform name that revenue reports carry. Each is a stored setting; one that is absent or
// malformed takes its default from assets/settings/ad_units.json. None of them ever reaches the
// log: problems are reported by the setting's name.

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AdUnitSettings {
  static constexpr std::string_view kSdkKeySetting = "AdMediation.SdkKey";
  static constexpr std::string_view kBannerSetting = "AdMediation.BannerAdUnitId";
  static constexpr std::string_view kInterstitialSetting = "AdMediation.InterstitialAdUnitId";
  static constexpr std::string_view kRewardedSetting = "AdMediation.RewardedAdUnitId";
  static constexpr std::string_view kRevenuePlatformSetting = "AdMediation.RevenuePlatform";
  static constexpr std::string_view kDefaultsResource = "settings/ad_units";

  std::string sdkKey;          // 86 letters, digits and underscores
  std::string bannerAdUnitId;  // 16 hexadecimal digits each
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string revenuePlatform;  // not empty

  // From the current settings store, with the defaults of the resource. A value that is neither
  // stored well-formed nor given well-formed by the resource stays empty.
  static AdUnitSettings Load();

  static bool IsSdkKey(std::string_view text);
  static bool IsAdUnitId(std::string_view text);
};

}  // namespace game
