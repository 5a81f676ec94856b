/*
 * Keeps a process-wide log of recent events, from which lookups by name return copies.
 */
#include "sdk/event_analytics.h"

namespace sdk {

EventAnalytics& EventAnalytics::Instance() {
  static EventAnalytics instance;
  return instance;
}

void EventAnalytics::LogEvent(std::string_view name, Parameters parameters) {
  events_.push_back({std::string(name), std::move(parameters)});
  // Each call adds one event, so dropping one holds the limit: the 257th pushes out the first.
  if (events_.size() > kKeptEvents) events_.pop_front();
}

std::vector<EventAnalytics::Event> EventAnalytics::EventsNamed(std::string_view name) const {
  std::vector<Event> found;
  for (const Event& event : events_) {
    if (event.name == name) found.push_back(event);
  }
  return found;
}

}  // namespace sdk
