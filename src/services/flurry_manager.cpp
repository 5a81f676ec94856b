/*
 * Starts the analytics agent with a configuration built partly from settings, provided the API key
 * has the right form. The key is copied when the manager is constructed, while the log level is
 * read during Init, so a key setting changed in between has no effect but a changed level does.
 */
#include "services/flurry_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "sdk/analytics_agent.h"

namespace game {
namespace {

sdk::AnalyticsLogLevel LogLevelSetting() {
  static constexpr std::pair<std::string_view, sdk::AnalyticsLogLevel> kLevels[] = {
      {"Verbose", sdk::AnalyticsLogLevel::Verbose}, {"Debug", sdk::AnalyticsLogLevel::Debug},
      {"Info", sdk::AnalyticsLogLevel::Info},       {"Warn", sdk::AnalyticsLogLevel::Warn},
      {"Error", sdk::AnalyticsLogLevel::Error},
  };
  const engine::SettingsStore& settings = engine::SettingsStore::Current();
  // Only an absent setting gives Verbose without a warning. One that is present but matches no
  // name goes on to the warning and Warn.
  if (!settings.HasKey("FLURRY_LOG_LEVEL")) return sdk::AnalyticsLogLevel::Verbose;
  const std::string wanted = settings.GetString("FLURRY_LOG_LEVEL");
  for (const auto& [name, level] : kLevels) {
    // The match is exact and case-sensitive: "Warn" is found, "warn" is not.
    if (name == wanted) return level;
  }
  engine::Log::Warning("FlurryManager: the setting FLURRY_LOG_LEVEL is " + engine::QuotedExcerpt(wanted) +
                       ", not Verbose, Debug, Info, Warn or Error; the package logs warnings and errors only");
  return sdk::AnalyticsLogLevel::Warn;
}

// Checks the form only, not whether the service knows the key. The parameter is unsigned char
// because isdigit and isupper are undefined for negative char values, which bytes outside ASCII
// can be.
bool IsApiKey(const std::string& key) {
  return key.size() == 20 && std::all_of(key.begin(), key.end(),
                                         [](unsigned char c) { return std::isdigit(c) != 0 || std::isupper(c) != 0; });
}

}  // namespace

FlurryManager::FlurryManager() : FLURRY_API_KEY(engine::SettingsStore::Current().GetString("FLURRY_API_KEY")) {}

void FlurryManager::Init() {
  if (!IsApiKey(FLURRY_API_KEY)) {
    // The key's value is never written to the log, not even a wrong one.
    engine::Log::Warning(FLURRY_API_KEY.empty()
                             ? "FlurryManager: the setting FLURRY_API_KEY is not set; analytics is not started"
                             : "FlurryManager: the setting FLURRY_API_KEY is not 20 upper-case letters and digits; "
                               "analytics is not started");
    return;
  }
  sdk::AnalyticsAgentConfig config;
  config.crashReporting = true;
  config.logEnabled = true;
  // Read only once the key has passed, so an unknown level is not reported when the package is not
  // started.
  config.logLevel = LogLevelSetting();
  config.messaging = true;
  sdk::AnalyticsAgent::Instance().Start(config, FLURRY_API_KEY);
}

}  // namespace game
