#pragma once
// Local stand-in of the analytics package's event log: an event is a name with text parameters.
// Nothing is sent anywhere; the latest events of the run are kept so that tests and tools can
// read what the game reported.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

class EventAnalytics {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct Event {
    std::string name;
    Parameters parameters;
  };
  // A long run keeps only this many of its latest events.
  static constexpr std::size_t kKeptEvents = 256;

  static EventAnalytics& Instance();

  void LogEvent(std::string_view name, Parameters parameters = {});
  const std::deque<Event>& Events() const { return events_; }
  // The events of that name, oldest first.
  std::vector<Event> EventsNamed(std::string_view name) const;
  void Reset() { events_.clear(); }

 private:
  std::deque<Event> events_;
};

}  // namespace sdk
