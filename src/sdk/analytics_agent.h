#pragma once
// Local stand-in of the second analytics package: started once with a configuration (crash
// reporting, log level, messaging) and an API key. The key is checked for presence and never
// kept in a form that reaches a log.

#include <string_view>

namespace sdk {

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warn, Error };

struct AnalyticsAgentConfig {
  bool crashReporting = false;
  bool logEnabled = false;
  AnalyticsLogLevel logLevel = AnalyticsLogLevel::Warn;
  bool messaging = false;
};

class AnalyticsAgent {
 public:
  static AnalyticsAgent& Instance();

  // False (and not started) for an empty key or when already started.
  bool Start(const AnalyticsAgentConfig& config, std::string_view apiKey);
  bool IsStarted() const { return started_; }
  const AnalyticsAgentConfig& Config() const { return config_; }

  void Reset() { *this = AnalyticsAgent(); }

 private:
  bool started_ = false;
  AnalyticsAgentConfig config_;
};

}  // namespace sdk
