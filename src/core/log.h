#pragma once

#include <fmt/core.h>

#include <string_view>

namespace kestrow {

enum class LogType { Invalid = -1, Error, Warning, Info, Debug };

/// Writes "[2026-01-31 12:00:00] [Info] message" to the engine's console. Each level takes a text, or a format and its
/// values. Credentials never go here.
struct Log {
  /// The most talkative level that is written; `Invalid` writes nothing.
  static inline LogType LogLevel = LogType::Debug;

  /// Raises the level by one, wrapping from `Debug` to `Invalid`.
  static void NextLogType();
  static void Print(LogType type, std::string_view message);

#define KESTROW_LOG_LEVEL(Level)                                                                \
  static void Level(std::string_view message) { Print(LogType::Level, message); }               \
  template <class First, class... Rest>                                                         \
  static void Level(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) { \
    Level(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));        \
  }
  KESTROW_LOG_LEVEL(Error)
  KESTROW_LOG_LEVEL(Warning)
  KESTROW_LOG_LEVEL(Info)
  KESTROW_LOG_LEVEL(Debug)
#undef KESTROW_LOG_LEVEL

  /// These two write whatever the level is.
  static void EventLog(std::string_view message);
};

}  // namespace kestrow
