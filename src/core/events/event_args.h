#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/decimal.h"
#include "base/ref.h"

namespace kestrow {
namespace event_detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool kIsA<Template<Parameters...>, Template> = true;

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept TrackedType = std::is_base_of_v<Tracked, T>;

}  // namespace event_detail

/// One argument of an event. It only views what it was made from, so it is good for the length of one trigger.
///
/// Reading is forgiving: whole numbers, reals, enumerations and `Decimal` stand in for each other; an object may be
/// sent and read as a reference, a pointer or a `Ref`; a `Tracked` one also as any of its bases or its true type.
/// Anything else must be read as the type that was sent, and throws `std::invalid_argument` if it is not.
class EventArg {
 public:
  template <class T>
  EventArg(const T& value) : mValue(&value), mValueType(&typeid(T)) {
    using namespace event_detail;
    if constexpr (std::is_floating_point_v<T>) {
      mKind = Kind::Real;
      mReal = static_cast<double>(value);
    } else if constexpr (Number<T>) {
      mKind = Kind::Whole;
      mWhole = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_null_pointer_v<T>) {
      mKind = Kind::Null;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      mKind = Kind::Text;
      mText = value;
    } else if constexpr (std::is_pointer_v<T>) {
      PointAt(value);
    } else if constexpr (kIsA<T, Ref>) {
      PointAt(value.Get());
    } else if constexpr (kIsA<T, std::shared_ptr>) {
      PointAt(value.get());
    } else {
      PointAt(&value);
    }
  }

  /// `Parameter` is the type of a handler's parameter, reference and all.
  template <class Parameter>
  decltype(auto) As() const {
    using namespace event_detail;
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(AsReal());
    } else if constexpr (Number<T>) {
      return static_cast<T>(AsWhole());
    } else if constexpr (std::is_same_v<T, Decimal>) {
      return AsDecimal();
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      if (mKind != Kind::Text && mKind != Kind::Null) Mismatch(typeid(T));
      return T(mText);
    } else if constexpr (kIsA<T, std::optional>) {
      if (*mValueType == typeid(T)) return T(*static_cast<const T*>(mValue));
      return mKind == Kind::Null ? T() : T(As<typename T::value_type>());
    } else if constexpr (std::is_pointer_v<T>) {
      return Pointer<std::remove_cv_t<std::remove_pointer_t<T>>>();
    } else if constexpr (kIsA<T, Ref>) {
      // A dead reference keeps its identity, which matters to a handler that uses it as a key.
      if (*mValueType == typeid(T)) return T(*static_cast<const T*>(mValue));
      return T(Pointer<std::remove_pointer_t<decltype(T().Get())>>());
    } else if constexpr (kIsA<T, std::shared_ptr>) {
      if (mKind == Kind::Null) return T();
      if (*mValueType != typeid(T)) Mismatch(typeid(T));
      return T(*static_cast<const T*>(mValue));
    } else {
      T* object = Pointer<T>();
      if (!object) Mismatch(typeid(T));
      return *object;
    }
  }

 private:
  enum class Kind { Null, Whole, Real, Text, Object };

  template <class T>
  void PointAt(const T* object) {
    if (!object) return;
    mKind = Kind::Object;
    mObject = const_cast<T*>(object);
    mObjectType = &typeid(T);
    if constexpr (event_detail::TrackedType<T>) mTracked = const_cast<T*>(object);
  }

  template <class T>
  T* Pointer() const {
    if (mKind == Kind::Null) return nullptr;
    if (mKind == Kind::Object && *mObjectType == typeid(T)) return static_cast<T*>(mObject);
    if constexpr (std::is_polymorphic_v<T>) {
      if (T* object = dynamic_cast<T*>(mTracked)) return object;
    }
    Mismatch(typeid(T));
  }

  std::int64_t AsWhole() const;
  double AsReal() const;
  Decimal AsDecimal() const;
  [[noreturn]] void Mismatch(const std::type_info& wanted) const;

  Kind mKind = Kind::Null;
  const void* mValue;
  const std::type_info* mValueType;
  std::int64_t mWhole = 0;
  double mReal = 0;
  std::string_view mText;
  void* mObject = nullptr;
  const std::type_info* mObjectType = nullptr;
  Tracked* mTracked = nullptr;
};

/// All the arguments of one trigger. A handler whose only parameter is `const EventArgs&` gets them as they are.
class EventArgs {
 public:
  EventArgs() = default;
  explicit EventArgs(std::span<const EventArg> args) : mArgs(args) {}

  size_t Size() const { return mArgs.size(); }

  /// An argument that was not sent reads as an empty `std::optional`; as anything else it throws.
  template <class Parameter>
  decltype(auto) Get(size_t index) const {
    using T = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_same_v<T, EventArgs>) {
      return *this;
    } else if constexpr (event_detail::kIsA<T, std::optional>) {
      return index < mArgs.size() ? mArgs[index].As<T>() : T();
    } else {
      return At(index).As<Parameter>();
    }
  }

 private:
  const EventArg& At(size_t index) const;

  std::span<const EventArg> mArgs;
};

}  // namespace kestrow
