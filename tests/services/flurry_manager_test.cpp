/*
 * Starts the analytics manager under different stored settings and checks whether and how it
 * configures the analytics package. Each case has its own settings store, made current by a scope,
 * and its own log capture, both in place before Init runs. The package agent is one shared
 * instance, so it is reset before each case and after the last.
 */
#include "services/flurry_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "sdk/analytics_agent.h"

namespace game {
namespace {

TEST(FlurryManager, StartsTheAnalyticsPackageOnlyWithAValidKeySettingAndNeverLogsTheKey) {
  struct Case {
    const char* key;  // nullptr: the setting is absent
    bool started;
  };
  // A valid key has 20 characters, all upper-case letters or digits. The last entry also has 20
  // characters, so it is refused for its characters and not its length.
  const Case cases[] = {
      {"ABCDEFGHIJ0123456789", true},  {nullptr, false}, {"abcdefghij0123456789", false},  // lower-case letters
      {"ABCDEFGHIJ012345678", false},                                                      // 19 characters
      {"ABCDE'; DROP TABLE x", false},
  };
  for (const Case& c : cases) {
    sdk::AnalyticsAgent::Instance().Reset();
    engine::SettingsStore store;
    // Makes this store the current one for the rest of the pass, and ends before the store is
    // destroyed.
    engine::SettingsStore::CurrentScope scope(store);
    if (c.key) store.SetString("FLURRY_API_KEY", c.key);
    engine::World world;
    engine::LogCapture log;
    world.CreateObject("FlurryManager").AddComponent<FlurryManager>().Init();
    const sdk::AnalyticsAgent& agent = sdk::AnalyticsAgent::Instance();
    EXPECT_EQ(agent.IsStarted(), c.started) << (c.key ? c.key : "(absent)");
    if (c.started) {
      EXPECT_TRUE(agent.Config().crashReporting);
      EXPECT_TRUE(agent.Config().logEnabled);
      EXPECT_EQ(agent.Config().logLevel, sdk::AnalyticsLogLevel::Verbose);
      EXPECT_TRUE(agent.Config().messaging);
    } else {
      // A refused or absent key is reported by the setting's name, while the loop below makes sure
      // that its value is not.
      EXPECT_TRUE(log.Contains("FLURRY_API_KEY"));
    }
    if (c.key) {
      for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(c.key), std::string::npos) << line;
    }
  }
  sdk::AnalyticsAgent::Instance().Reset();
}

TEST(FlurryManager, HowMuchThePackageLogsIsASetting) {
  struct Case {
    const char* level;  // nullptr: the setting is absent
    sdk::AnalyticsLogLevel expected;
  };
  // An absent level means Verbose, but an unknown word gives Warn and is the one case that logs
  // the setting's name.
  for (const Case& c : {Case{nullptr, sdk::AnalyticsLogLevel::Verbose}, Case{"Error", sdk::AnalyticsLogLevel::Error},
                        Case{"Info", sdk::AnalyticsLogLevel::Info}, Case{"loud", sdk::AnalyticsLogLevel::Warn}}) {
    sdk::AnalyticsAgent::Instance().Reset();
    engine::SettingsStore store;
    engine::SettingsStore::CurrentScope scope(store);
    // A valid key in every case, since the package would otherwise not start and no level would be
    // applied.
    store.SetString("FLURRY_API_KEY", "ABCDEFGHIJ0123456789");
    if (c.level) store.SetString("FLURRY_LOG_LEVEL", c.level);
    engine::World world;
    engine::LogCapture log;
    world.CreateObject("FlurryManager").AddComponent<FlurryManager>().Init();
    EXPECT_EQ(sdk::AnalyticsAgent::Instance().Config().logLevel, c.expected) << (c.level ? c.level : "(absent)");
    // The null check comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(log.Contains("FLURRY_LOG_LEVEL"), c.level && std::string(c.level) == "loud");
  }
  sdk::AnalyticsAgent::Instance().Reset();
}

}  // namespace
}  // namespace game
