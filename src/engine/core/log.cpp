#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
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
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) return;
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

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    lines_.push_back(std::string(Prefix(level)) + std::string(message));
  });
}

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
