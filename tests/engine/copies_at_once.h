#pragma once
// Starts several copies of a piece of the game at the same moment, each in a process of its own,
// as two launches of the game would: forked children wait at a shared gate, run `body`, and
// exit with what it returns.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

// Each copy's exit status (-1 for one that did not exit on its own).
inline std::vector<int> RunCopiesAtOnce(int copies, const std::function<int(int copy)>& body) {
  int gate[2];
  if (::pipe(gate) != 0) return {};
  std::vector<pid_t> children;
  for (int k = 0; k < copies; ++k) {
    const pid_t pid = ::fork();
    if (pid < 0) break;
    if (pid == 0) {
      ::close(gate[1]);
      char byte;
      [[maybe_unused]] const auto got = ::read(gate[0], &byte, 1);  // opens when the parent closes it
      Log::SetSink([](LogLevel, std::string_view) {});
      ::_exit(body(k));
    }
    children.push_back(pid);
  }
  ::close(gate[0]);
  ::close(gate[1]);
  std::vector<int> statuses;
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  return statuses;
}

}  // namespace engine::testing
