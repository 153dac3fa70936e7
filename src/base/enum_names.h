#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kestrow {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

/// Gives the listed enumerators their own names as text. Goes after the enumeration, at namespace scope:
///
///   KESTROW_ENUM_NAMES(FillMode, None, Horizontal, Radial)
#define KESTROW_ENUM_NAMES(Enum, ...)                                      \
  inline std::span<const ::kestrow::EnumEntry<Enum>> EnumEntriesOf(Enum) { \
    static constexpr ::kestrow::EnumEntry<Enum> kEntries[] = {             \
        KESTROW_RESCAN_256(KESTROW_ENUM_ENTRIES(Enum, __VA_ARGS__))};      \
    return kEntries;                                                       \
  }

// The preprocessor has no loops: each rescan peels one more name off the list, up to about 340.
#define KESTROW_ENUM_ENTRIES(Enum, first, ...) \
  {Enum::first, #first}, __VA_OPT__(KESTROW_ENUM_ENTRIES_AGAIN KESTROW_PARENS(Enum, __VA_ARGS__))
#define KESTROW_ENUM_ENTRIES_AGAIN() KESTROW_ENUM_ENTRIES
#define KESTROW_PARENS ()
#define KESTROW_RESCAN_256(...) KESTROW_RESCAN_64(KESTROW_RESCAN_64(KESTROW_RESCAN_64(KESTROW_RESCAN_64(__VA_ARGS__))))
#define KESTROW_RESCAN_64(...) KESTROW_RESCAN_16(KESTROW_RESCAN_16(KESTROW_RESCAN_16(KESTROW_RESCAN_16(__VA_ARGS__))))
#define KESTROW_RESCAN_16(...) KESTROW_RESCAN_4(KESTROW_RESCAN_4(KESTROW_RESCAN_4(KESTROW_RESCAN_4(__VA_ARGS__))))
#define KESTROW_RESCAN_4(...) KESTROW_RESCAN_1(KESTROW_RESCAN_1(KESTROW_RESCAN_1(KESTROW_RESCAN_1(__VA_ARGS__))))
#define KESTROW_RESCAN_1(...) __VA_ARGS__

template <class E>
concept NamedEnum = requires(E value) {
  EnumEntriesOf(value);
};

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
  return EnumEntriesOf(E{});
}

/// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& entry : EnumEntries<E>()) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumEntries<E>()) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace kestrow
