#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace kestrow {

/// What a red dot shows: how many things wait for the player (none: the dot is dark), and the events after which
/// that may have changed.
struct RedDotSource {
  std::vector<std::string_view> events;
  std::function<int()> count;
};

/// The red dots' sources, by name. A `RedDot` in a layout names one, and lights its dot while the count is above 0.
class RedDots {
 public:
  static bool Register(std::string_view name, RedDotSource source);
  /// Throws for a name that no source file registers.
  static const RedDotSource& Find(std::string_view name);
};

}  // namespace kestrow

/// Beside a feature's proxy, at namespace scope: the events, then what the dot counts (a `bool` counts as 0 or 1).
///
///   KESTROW_RED_DOT(Equip, {EventName::EVENT_EQUIP_DATA_CHANGE}, [] { return CountUpgradable(); });
#define KESTROW_RED_DOT(Name, ...)                       \
  [[maybe_unused]] static const bool kRedDot##Name##Is = \
      ::kestrow::RedDots::Register(#Name, ::kestrow::RedDotSource{__VA_ARGS__})
