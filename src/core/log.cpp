/*
 * Drops messages above the current level and writes the rest to the console with a time and a
 * label.
 */
#include "core/log.h"

#include "base/date.h"
#include "engine/io/console.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

void Write(Severity severity, std::string_view label, std::string_view message) {
  const DateTime now = DateTime::FromUnixSeconds(Time::WallClock() + Time::ZoneOffset());
  Console::Write(severity, fmt::format("[{}] [{}] {}", now.ToString(), label, message));
}

}  // namespace

void Log::NextLogType() {
  // Invalid is -1 and Error 0, so repeated calls go from silence through Error, Warning and Info
  // to Debug and back.
  LogLevel = LogLevel == LogType::Debug ? LogType::Invalid : static_cast<LogType>(static_cast<int>(LogLevel) + 1);
}

void Log::Print(LogType type, std::string_view message) {
  // A higher value is more talkative: at Warning, 1, an Info message, 2, is dropped, and at
  // Invalid, -1, even an Error is.
  if (type > LogLevel) return;
  switch (type) {
    case LogType::Error: return Write(Severity::Error, "Error", message);
    case LogType::Warning: return Write(Severity::Warning, "Warning", message);
    case LogType::Info: return Write(Severity::Info, "Info", message);
    // Debug shares the severity of Info, so only the label tells the two apart.
    case LogType::Debug: return Write(Severity::Info, "Debug", message);
    case LogType::Invalid: return;
  }
}

void Log::EventLog(std::string_view message) { Write(Severity::Info, "EventLog", message); }

}  // namespace kestrow
