#pragma once
// The engine's log: one line per message, to stderr by default; tests capture it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink; returns the previous one. An empty sink restores stderr.
  static Sink SetSink(Sink sink);
  // Messages below this level are dropped (the launcher's headless runs keep warnings and errors).
  static void SetMinimumLevel(LogLevel level);
};

// The problem lines of one source that may hold thousands of alike faults (a file being read, a
// stage being built): the first few are logged, and at the end one line counts the rest.
class BoundedLog {
 public:
  static constexpr int kLoggedLines = 8;

  BoundedLog(LogLevel level, std::string source);
  ~BoundedLog();
  BoundedLog(const BoundedLog&) = delete;
  BoundedLog& operator=(const BoundedLog&) = delete;

  void Write(std::string_view message);
  int Count() const { return count_; }

 private:
  LogLevel level_;
  std::string source_;
  int count_ = 0;
};

// Collects every line logged during its lifetime (and still forwards nothing to stderr).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

}  // namespace engine
