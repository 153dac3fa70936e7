#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/ref.h"

namespace kestrow {

template <class... Args>
struct Event;

namespace event_detail {

/// The type that a value is read as: an object whatever it is held by, a text whatever holds its characters.
template <class T>
struct Read {
  using type = T;
};
template <class T>
struct Read<T*> : Read<std::remove_cv_t<T>> {};
template <class T>
struct Read<Ref<T>> : Read<std::remove_cv_t<T>> {};
template <class T>
struct Read<std::shared_ptr<T>> : Read<std::remove_cv_t<T>> {};
template <class T>
struct Read<std::optional<T>> : Read<std::remove_cv_t<T>> {};
template <>
struct Read<char> {
  using type = std::string_view;
};
template <size_t Size>
struct Read<char[Size]> : Read<char> {};
template <>
struct Read<std::string> : Read<char> {};

/// The name of the type as the compiler spells it; it needs no complete type.
template <class T>
constexpr std::string_view SpelledName() {
  const std::string_view function = __PRETTY_FUNCTION__;
  const size_t start = function.find("T = ") + 4;
  return function.substr(start, function.find_first_of(";]", start) - start);
}

template <class T>
constexpr std::string_view ReadName() {
  return SpelledName<typename Read<std::remove_cvref_t<T>>::type>();
}

template <class T>
struct Pointee {};
template <class T>
struct Pointee<T*> {
  using type = T;
};
template <class T>
struct Pointee<Ref<T>> {
  using type = T;
};

/// An object itself, sent for an argument that points at one.
template <class From, class To>
concept IsPointedAt = requires {
  typename Pointee<To>::type;
}
&&std::is_convertible_v<From*, typename Pointee<To>::type*>;

/// A value that is sent as an argument of type `To`: one that turns into it (a number that loses nothing on the
/// way), or the object that it points at.
template <class From, class To>
concept SendsAs = IsPointedAt<From, To> ||
    (std::is_convertible_v<const From&, To> &&
     (!std::is_arithmetic_v<From> || !std::is_arithmetic_v<std::remove_cvref_t<To>> ||
      requires(const From& from) { std::remove_cvref_t<To>{from}; }));

/// What a value is sent as: the argument's type, or a plain null, which needs no complete type to point at.
template <class From, class To>
using Sent = std::conditional_t<std::is_null_pointer_v<From>, std::nullptr_t, To>;

template <class To, class From>
Sent<From, To> Pass(const From& from) {
  if constexpr (IsPointedAt<From, To>) {
    return To(const_cast<From*>(&from));
  } else {
    return from;
  }
}

template <class T>
inline constexpr bool kIsEvent = false;
template <class... Args>
inline constexpr bool kIsEvent<Event<Args...>> = true;

}  // namespace event_detail

/// An event's name, with the types of the arguments that it carries. Whoever raises it sends all of them, each as its
/// type or as something that turns into it; a handler reads the first few (`EventFunc`).
template <class... Args>
struct Event {
  /// How each argument is read.
  static constexpr std::array<std::string_view, sizeof...(Args)> kCarries = {event_detail::ReadName<Args>()...};

  std::string_view name;

  constexpr operator std::string_view() const { return name; }
};

}  // namespace kestrow
