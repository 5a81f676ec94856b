/*
 * Tests how the device language is derived from POSIX locale names and variables, and how it and
 * other device settings can be overridden. A locale name is reduced to a lower-case language code,
 * and Device::Language applies this to the environment unless SetLanguage has named a language.
 * Settings and environment belong to the whole process, so the tests put back what they change.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

namespace engine {
namespace {

TEST(Device, LanguageFromLocale) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // Territory, encoding and modifier are cut off, except that the territory chooses the script for
  // Chinese: CN and SG give zh-Hans, TW and HK give zh-Hant, and plain zh stays as it is. C, POSIX
  // and names that do not start with letters give an empty text.
  const Case cases[] = {
      {"ko_KR.UTF-8", "ko"},
      {"en_US", "en"},
      {"ja_JP.eucJP", "ja"},
      {"pt_BR.UTF-8", "pt"},
      {"sr_RS@latin", "sr"},
      {"fil_PH", "fil"},
      {"DE_de", "de"},
      {"zh_CN.UTF-8", "zh-Hans"},
      {"zh_SG", "zh-Hans"},
      {"zh_TW.Big5", "zh-Hant"},
      {"zh_HK", "zh-Hant"},
      {"zh", "zh"},
      {"ko-KR", "ko"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"12_34", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

// Sets environment variables for one test and puts the old values back.
class EnvironmentScope {
 public:
  void Set(const char* name, const char* value) {
    const char* old = ::getenv(name);
    // The old value is copied before the change, because setenv may invalidate the pointer from
    // getenv. A variable that was not set is kept as nullopt, apart from one set to an empty text.
    // A null value unsets the variable.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvironmentScope() {
    // Undone in reverse, so that a name set twice ends at its first value: with A changed to B and
    // then C, the saved values are A and B, and A is restored last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Device, LanguageFollowsTheLocaleVariablesInTheCLibrarysOrder) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. The first one that is not empty decides,
  // even when it names no language: C in LC_ALL gives an empty result despite the Korean LANG.
  const Case cases[] = {
      {nullptr, nullptr, "ko_KR.UTF-8", "ko"},
      {nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", "ja"},
      {"fr_FR.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "fr"},
      {"", "", "de_DE", "de"},  // empty variables do not count
      {"C", nullptr, "ko_KR.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so each case is undone before the next. All three variables
    // are set each time, which keeps the caller's own locale out of the result.
    EnvironmentScope environment;
    environment.Set("LC_ALL", c.lcAll);
    environment.Set("LC_MESSAGES", c.lcMessages);
    environment.Set("LANG", c.lang);
    EXPECT_EQ(Device::Language(), c.expected) << (c.lang ? c.lang : "(no LANG)");
  }
}

TEST(Device, SetLanguageOverridesTheSystemUntilReset) {
  EnvironmentScope environment;
  environment.Set("LC_ALL", "en_US.UTF-8");
  Device::SetLanguage("ms");
  EXPECT_EQ(Device::Language(), "ms");
  Device::UseSystemLanguage();
  EXPECT_EQ(Device::Language(), "en");
}

TEST(Device, ModelAndSystemAreNamed) {
  EXPECT_FALSE(Device::Model().empty());
  EXPECT_NE(Device::OperatingSystem().find("Linux"), std::string::npos) << Device::OperatingSystem();
}

TEST(Device, ReachabilityAndScreenSleepAreSettings) {
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
  // Back to the default, which the first check of this test relies on when it is repeated in one
  // process.
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(static_cast<int>(NetworkReachability::NotReachable), 0);
  EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
  EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);

  EXPECT_TRUE(Device::IsScreenSleepAllowed());
  Device::SetScreenSleepAllowed(false);
  EXPECT_FALSE(Device::IsScreenSleepAllowed());
  Device::SetScreenSleepAllowed(true);
}

}  // namespace
}  // namespace engine
