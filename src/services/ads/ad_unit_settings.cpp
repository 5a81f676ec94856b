/*
 * Settles five ad settings, each on its own, so one bad value does not spoil the others. Loading
 * reads the default resource once, then passes every setting through the same pick: stored value,
 * default, empty. The format checks decide at both steps, and all of them refuse empty text, so an
 * empty field afterwards means that no usable value was found.
 */
#include "services/ads/ad_unit_settings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "foundation/json_fields.h"
#include "foundation/resource_loader.h"

namespace game {
namespace {

// The defaults as the resource holds them; any field may be missing.
struct AdUnitDefaults {
  nlohmann::json json;
  // Only the outer shape is checked here; single fields are judged later, so one wrong field does
  // not cost the others their defaults.
  static std::optional<AdUnitDefaults> FromJson(const nlohmann::json& json, std::string_view, std::string& problem) {
    if (!json.is_object()) {
      problem = "is not an object";
      return std::nullopt;
    }
    return AdUnitDefaults{json};
  }
  // A missing key and a value of another type both give empty text, so a number under "sdkKey" is
  // treated as if the key were absent.
  std::string Text(std::string_view key) const {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
  }
};

using Check = bool (*)(std::string_view);

// The stored value when well-formed, else the resource's default when well-formed, else empty.
// Only the setting's name and what is wrong go to the log, never a value.
std::string Pick(std::string_view setting, std::string_view defaultKey, const std::optional<AdUnitDefaults>& defaults,
                 Check check, std::string_view form) {
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  const std::string name(setting);
  // A setting that was never stored goes to the default silently; only one that is present but
  // malformed earns the first warning.
  if (store.HasKey(setting)) {
    std::string stored = store.GetString(setting);
    if (check(stored)) return stored;
    engine::Log::Warning("ads: the setting " + name + " is not " + std::string(form) + "; its default is used");
  }
  std::string fallback = defaults ? defaults->Text(defaultKey) : std::string();
  // Defaults pass the same check as stored values, so a malformed resource entry ends as empty
  // text and never reaches the ad package.
  if (check(fallback)) return fallback;
  engine::Log::Warning("ads: no usable value for " + name + " (" + std::string(AdUnitSettings::kDefaultsResource) +
                       ": \"" + std::string(defaultKey) + "\" is missing or not " + std::string(form) + ")");
  return {};
}

bool IsPlatformName(std::string_view text) {
  // The limit counts bytes. The unsigned char parameter matters: passing a negative char to the
  // character tests is undefined behaviour.
  return !text.empty() && text.size() <= 64 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isprint(c) != 0; });
}

}  // namespace

// The length is tested first and must match exactly: 85 valid characters fail just as 87 do.
bool AdUnitSettings::IsSdkKey(std::string_view text) {
  return text.size() == 86 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

// Digits of either case pass, and the text is kept as written.
bool AdUnitSettings::IsAdUnitId(std::string_view text) {
  return text.size() == 16 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

AdUnitSettings AdUnitSettings::Load() {
  // Having no defaults is not fatal: Pick takes the empty optional and works from the stored
  // settings alone.
  const std::optional<AdUnitDefaults> defaults = ResourceLoader<AdUnitDefaults>::LoadResource(
      kDefaultsResource, "only the stored settings are used", IfMissing::Log);
  AdUnitSettings settings;
  settings.sdkKey = Pick(kSdkKeySetting, "sdkKey", defaults, IsSdkKey, "86 letters, digits and underscores");
  settings.bannerAdUnitId = Pick(kBannerSetting, "bannerAdUnitId", defaults, IsAdUnitId, "16 hexadecimal digits");
  settings.interstitialAdUnitId =
      Pick(kInterstitialSetting, "interstitialAdUnitId", defaults, IsAdUnitId, "16 hexadecimal digits");
  settings.rewardedAdUnitId = Pick(kRewardedSetting, "rewardedAdUnitId", defaults, IsAdUnitId, "16 hexadecimal digits");
  settings.revenuePlatform = Pick(kRevenuePlatformSetting, "revenuePlatform", defaults, IsPlatformName,
                                  "a printable name of 1 to 64 characters");
  return settings;
}

}  // namespace game
