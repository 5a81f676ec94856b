/*
 * Holds one process-wide session that starts once; a start refused for an empty key changes
 * nothing, so a later call can still succeed.
 */
#include "sdk/analytics_agent.h"

#include "engine/core/log.h"

namespace sdk {

AnalyticsAgent& AnalyticsAgent::Instance() {
  static AnalyticsAgent agent;
  return agent;
}

bool AnalyticsAgent::Start(const AnalyticsAgentConfig& config, std::string_view apiKey) {
  if (started_) return false;
  if (apiKey.empty()) {
    engine::Log::Warning("AnalyticsAgent: no API key given; the session is not started");
    return false;
  }
  config_ = config;
  started_ = true;
  return true;
}

}  // namespace sdk
