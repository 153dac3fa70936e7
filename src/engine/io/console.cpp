/*
 * Sends log lines to one process-wide sink, or to standard error while that sink is empty.
 */
#include "engine/io/console.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace kestrow {
namespace {

Console::Sink& CurrentSink() {
  static Console::Sink& sink = *new Console::Sink;  // Static destructors may still log.
  return sink;
}

}  // namespace

void Console::Write(Severity severity, std::string_view line) {
  if (CurrentSink()) {
    CurrentSink()(severity, line);
  } else {
    // A string_view need not end in a zero, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

Console::Sink Console::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Console::ReportException() {
  try {
    // Throws the current exception again to learn its type; outside a catch block this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    Error(std::string("Exception: ") + error.what());
  } catch (...) {
    Error("Exception of an unknown type");
  }
}

}  // namespace kestrow
