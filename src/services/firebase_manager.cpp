/*
 * Forwards events to the shared EventAnalytics instance. Every route ends in the same LogEvent
 * call, so they differ only in whether a manager must exist.
 */
#include "services/firebase_manager.h"

namespace game {

void FirebaseManager::FirebaseLogEvent(std::string_view name) {
  sdk::EventAnalytics::Instance().LogEvent(name);
}

void FirebaseManager::FirebaseLogEvent(std::string_view name, sdk::EventAnalytics::Parameters parameters) {
  sdk::EventAnalytics::Instance().LogEvent(name, std::move(parameters));
}

void FirebaseManager::LogEventIfPresent(std::string_view name, sdk::EventAnalytics::Parameters parameters) {
  // An event sent while no manager exists is dropped, not queued for later.
  if (FirebaseManager* manager = GetInstance()) manager->FirebaseLogEvent(name, std::move(parameters));
}

void FirebaseManager::LogEventDirect(std::string_view name, sdk::EventAnalytics::Parameters parameters) {
  sdk::EventAnalytics::Instance().LogEvent(name, std::move(parameters));
}

}  // namespace game
