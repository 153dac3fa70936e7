#pragma once

#include <string_view>

#include "base/delegate.h"

namespace kestrow {

enum class Severity { Info, Warning, Error };

/// The platform's log: standard error, unless a sink takes the lines. Main thread only.
class Console {
 public:
  using Sink = Delegate<void(Severity, std::string_view)>;

  static void Write(Severity severity, std::string_view line);
  static void Info(std::string_view line) { Write(Severity::Info, line); }
  static void Warning(std::string_view line) { Write(Severity::Warning, line); }
  static void Error(std::string_view line) { Write(Severity::Error, line); }

  /// Answers the sink that was set before. An empty sink restores standard error.
  static Sink SetSink(Sink sink);

  /// Logs the exception being handled as an error.
  static void ReportException();
};

/// Runs one engine callback: an exception ends it, is logged, and goes no further.
template <class Callback>
void Contain(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Console::ReportException();
  }
}

}  // namespace kestrow
