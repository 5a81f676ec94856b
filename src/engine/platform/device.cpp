/*
 * Tells the game about its host: language, model, operating system, network reachability and
 * screen sleep. Language override, reachability and the sleep flag live in one shared state, where
 * the last two are simply returned as they were set. Model and operating system are read from the
 * host on the first call and kept for the rest of the process.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

struct DeviceState {
  // Without a value the environment decides. An empty string is still an override, and Language
  // returns it as it is.
  std::optional<std::string> language;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool screenSleepAllowed = true;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

std::string Trimmed(std::string text) {
  // The parameter is unsigned because std::isspace is undefined for negative char values.
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
  // base() of the reverse search points just past the last character that is not a space, so only
  // the tail is erased.
  text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
  return text;
}

// A file that cannot be opened gives an empty string, which Model turns into its default name.
std::string FirstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return Trimmed(line);
}

// PRETTY_NAME of /etc/os-release, unquoted.
std::string DistributionName() {
  std::ifstream in("/etc/os-release");
  for (std::string line; std::getline(in, line);) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    if (line.rfind(kKey, 0) != 0) continue;
    std::string value = Trimmed(line.substr(kKey.size()));
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

}  // namespace

std::string Device::LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; "-" is taken like "_".
  const std::size_t end = std::min(locale.find('.'), locale.find('@'));
  // A search without a hit gives npos, the largest value, so the earlier marker ends the name, or
  // nothing does: "de_DE.UTF-8@euro" leaves "de_DE".
  const std::string_view name = locale.substr(0, end);
  const std::size_t split = name.find_first_of("_-");
  const std::string_view languagePart = name.substr(0, split);
  // The length also rules out the locales "C" and "POSIX", which name no language.
  if (languagePart.size() < 2 || languagePart.size() > 3) return {};
  std::string language;
  for (const char c : languagePart) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // Only Chinese needs the region, to choose between its two scripts: "pt_BR" becomes "pt", but
  // "zh_TW" becomes "zh-Hant".
  if (language != "zh") return language;
  std::string region(split == std::string_view::npos ? std::string_view() : name.substr(split + 1));
  std::transform(region.begin(), region.end(), region.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (region == "CN" || region == "SG" || region == "HANS") return "zh-Hans";
  if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") return "zh-Hant";
  return "zh";
}

std::string Device::Language() {
  if (State().language) return *State().language;
  // The order in which the C library itself looks for the messages' language.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with a value decides, even if it yields no
    // language: LC_ALL=C returns an empty string and LANG is not consulted.
    if (value && *value) return LanguageFromLocale(value);
  }
  return {};
}

void Device::SetLanguage(std::string code) {
  State().language = std::move(code);
}

// The environment's answer is not cached, so the next Language call reads the variables again.
void Device::UseSystemLanguage() {
  State().language.reset();
}

const std::string& Device::Model() {
  static const std::string model = [] {
    std::string name = FirstLine("/sys/class/dmi/id/product_name");
    return name.empty() ? std::string("Desktop") : name;
  }();
  return model;
}

const std::string& Device::OperatingSystem() {
  static const std::string system = [] {
    utsname info{};
    // If uname fails, the kernel part is just "Linux"; a distribution name, when found, goes in
    // front of it.
    std::string kernel = ::uname(&info) == 0 ? std::string(info.sysname) + " " + info.release : std::string("Linux");
    const std::string distribution = DistributionName();
    return distribution.empty() ? kernel : distribution + " / " + kernel;
  }();
  return system;
}

NetworkReachability Device::InternetReachability() {
  return State().reachability;
}

void Device::SetInternetReachability(NetworkReachability reachability) {
  State().reachability = reachability;
}

bool Device::IsScreenSleepAllowed() {
  return State().screenSleepAllowed;
}

void Device::SetScreenSleepAllowed(bool allowed) {
  State().screenSleepAllowed = allowed;
}

}  // namespace engine
