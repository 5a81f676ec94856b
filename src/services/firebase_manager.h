#pragma once
// The game's way to analytics events: a name and text parameters, handed to the analytics
// package (a local stand-in that sends nothing). The screens name their events; without a
// manager in the scene an event is simply not reported.

#include <string_view>

#include "foundation/singleton.h"
#include "sdk/event_analytics.h"

namespace game {

class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  void FirebaseLogEvent(std::string_view name);
  void FirebaseLogEvent(std::string_view name, sdk::EventAnalytics::Parameters parameters);

  // Through the manager when there is one, else nothing: what most senders do.
  static void LogEventIfPresent(std::string_view name, sdk::EventAnalytics::Parameters parameters = {});
  // Straight to the package, as the few senders that bypass the manager do.
  static void LogEventDirect(std::string_view name, sdk::EventAnalytics::Parameters parameters = {});
};

}  // namespace game
