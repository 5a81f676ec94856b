#pragma once
// Opens a web page or a mail composer in the desktop's own handler (xdg-open). Addresses come
// from settings and data, so only http, https and mailto pass, and the address reaches the
// handler as one argument: no shell ever sees it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  // True when the address was accepted (and, unless only recording, the handler started).
  static bool Open(std::string_view url);
  static bool IsAllowed(std::string_view url);

  // Recording only (the default, so tests never open a browser): accepted addresses are kept
  // but nothing starts. The launcher turns it off for window runs.
  static void SetRecordOnly(bool recordOnly);
  static bool IsRecordOnly();

  // Every accepted address, oldest first.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
};

}  // namespace engine
