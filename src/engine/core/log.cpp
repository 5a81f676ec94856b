/*
 * Turns each message into a single line and hands it to one process-wide sink, or to stderr when
 * none is set. The minimum level is checked first, so a dropped message reaches neither a sink nor
 * a capture. A bounded log sends its lines down the same path and adds its tally when destroyed,
 * while a capture swaps the sink for its lifetime and then puts the former one back.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
// Built on first use, so a message logged while another file's statics are being initialised finds
// it ready.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
// A message is one line: a line break inside it (from a value it quotes) would let the text
// after it pass for a line of its own.
std::string OneLine(std::string_view message) {
  std::string line;
  line.reserve(message.size() + 8);
  for (const char c : message) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) return;
  // Owns the escaped text that message is pointed at, so it has to outlive the sink call below.
  std::string oneLine;
  if (message.find_first_of("\r\n") != std::string_view::npos) {
    oneLine = OneLine(message);
    message = oneLine;
  }
  if (auto& sink = CurrentSink()) {
    sink(level, message);
    return;
  }
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
  MinimumLevel() = level;
}

BoundedLog::BoundedLog(LogLevel level, std::string source) : level_(level), source_(std::move(source)) {}

BoundedLog::~BoundedLog() {
  // After 11 messages, 8 have been logged and the closing line reports 3 more.
  if (count_ <= kLoggedLines) return;
  Log::Write(level_, source_ + ": " + std::to_string(count_ - kLoggedLines) +
                         " more problems like these were not logged one by one");
}

void BoundedLog::Write(std::string_view message) {
  if (++count_ <= kLoggedLines) Log::Write(level_, message);
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    lines_.push_back(std::string(Prefix(level)) + std::string(message));
  });
}

// Captures that overlap must end in reverse order, or a sink bound to a destroyed one is put back.
LogCapture::~LogCapture() {
  Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : lines_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
