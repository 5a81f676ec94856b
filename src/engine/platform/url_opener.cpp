/*
 * Checks an address, records it and, outside record-only mode, hands it to xdg-open. Open runs
 * IsAllowed first, so a refused address is neither recorded nor started. The mode and the record
 * live in one process-wide state without a lock. The thread that waits for the child touches only
 * its process id.
 */
#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

// POSIX leaves this declaration to the program; it passes our environment on to the child.
extern char** environ;

namespace engine {
namespace {

struct OpenerState {
  bool recordOnly = true;
  std::vector<std::string> opened;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

// The unsigned cast matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and
// count as control characters.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// The address as it may appear in a log line: control characters could forge further lines.
std::string Printable(std::string_view url) {
  // At most 200 bytes, so a huge address cannot flood the log.
  std::string text(url.substr(0, 200));
  std::replace_if(text.begin(), text.end(), IsControl, '?');
  return text;
}

// Only text is lowered, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lowerPrefix, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lowerPrefix;
         });
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), IsControl)) return false;
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Error("UrlOpener: refused \"" + Printable(url) +
               "\": only http, https and mailto addresses without control characters are opened");
    return false;
  }
  // Recorded before the start, so the address stays in the list even if xdg-open cannot be
  // started.
  State().opened.emplace_back(url);
  if (State().recordOnly) return true;

  std::string program = "xdg-open";
  // A copy, because argv needs writable, null-terminated text and a string_view promises neither.
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Searches PATH for the program and returns the error number itself, so errno is not read here.
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("UrlOpener: cannot start xdg-open (" + std::string(std::strerror(error)) + "); \"" + Printable(url) +
               "\" was not opened");
    return false;
  }
  // The handler returns once it has passed the address on; waiting for it on a thread of its
  // own keeps the frame going and leaves no finished process behind.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait; it is then repeated so that the child is still collected.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

void UrlOpener::SetRecordOnly(bool recordOnly) {
  State().recordOnly = recordOnly;
}

bool UrlOpener::IsRecordOnly() {
  return State().recordOnly;
}

// Refers to the live list: a later Open or ClearOpened changes it and can invalidate references to
// its elements.
const std::vector<std::string>& UrlOpener::Opened() {
  return State().opened;
}

void UrlOpener::ClearOpened() {
  State().opened.clear();
}

}  // namespace engine
