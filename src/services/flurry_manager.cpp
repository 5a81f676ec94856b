#include "services/flurry_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "sdk/analytics_agent.h"

namespace game {
namespace {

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
  config.logLevel = sdk::AnalyticsLogLevel::Verbose;
  config.messaging = true;
  sdk::AnalyticsAgent::Instance().Start(config, FLURRY_API_KEY);
}

}  // namespace game
