#pragma once
// What the game asks of the device it runs on: its language, model and system, the network it
// can reach and whether the screen may sleep. Tests and the launcher can set what they need.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class Device {
 public:
  // A language code: "ko", "en", "ja", ...; Chinese with its script when the region tells it
  // ("zh-Hans", "zh-Hant"), else "zh"; empty when unknown (the C locale, say).
  static std::string Language();
  // The language of a locale name such as "ko_KR.UTF-8".
  static std::string LanguageFromLocale(std::string_view locale);
  // Replaces the system's language until UseSystemLanguage (tests and tools).
  static void SetLanguage(std::string code);
  static void UseSystemLanguage();

  static const std::string& Model();            // "Desktop" when the machine does not say
  static const std::string& OperatingSystem();  // e.g. "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0"

  // A setting rather than a probe: local network unless the launcher or a test says otherwise.
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // The start-up keeps the screen awake; the window backend applies the flag.
  static bool IsScreenSleepAllowed();
  static void SetScreenSleepAllowed(bool allowed);
};

}  // namespace engine
