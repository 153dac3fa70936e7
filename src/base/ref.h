#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace kestrow {

/// Thrown when an empty or dead `Ref` is used.
class DeadRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
extern const uint32_t* gGenerations;
[[noreturn]] void ThrowDeadRef(const char* what);
}  // namespace detail

/// Names one life of one `Tracked` object. The default value names nothing. Main thread only.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return detail::gGenerations[slot] == generation; }
  auto operator<=>(const Handle&) const = default;
};

/// The liveness token of everything that a `Ref` or a `Delegate` can point at. A copy has a life of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Retire(); }

  Handle GetHandle() const { return mHandle; }
  bool IsRetired() const { return !mHandle.IsAlive(); }

  /// Kills every `Ref` and `Delegate` to this object while its memory stays valid.
  void Retire();

  /// How many objects are alive; for leak hunts.
  static size_t LiveCount();
  /// How many objects have been retired so far: while it stays the same, no `Ref` has died.
  static uint64_t RetiredCount();

 private:
  Handle mHandle;
};

/// A checked, non-owning pointer. It tests false (and equals `nullptr`) once its target is dead, keeps its identity as
/// a map key, and throws `DeadRefError` when used while empty or dead. `T` may be incomplete, and may be an interface
/// that the tracked object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : mObject(object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      mHandle = object->GetHandle();
    } else {
      mHandle = dynamic_cast<const Tracked&>(*object).GetHandle();
    }
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : mObject(other.Get()), mHandle(other.GetHandle()) {}

  /// The target, or null when there is none. Don't keep the pointer past the current callback.
  T* Get() const { return mHandle.IsAlive() ? mObject : nullptr; }
  T* operator->() const {
    if (!mHandle.IsAlive()) detail::ThrowDeadRef(__PRETTY_FUNCTION__);
    return mObject;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return mHandle.IsAlive(); }

  /// The same object as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Handle GetHandle() const { return mHandle; }

  bool operator==(std::nullptr_t) const { return !mHandle.IsAlive(); }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return mHandle == other.GetHandle();
  }
  bool operator==(const T* object) const { return Get() == object; }
  auto operator<=>(const Ref& other) const { return mHandle <=> other.mHandle; }

 private:
  T* mObject = nullptr;
  Handle mHandle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace kestrow

template <class T>
struct std::hash<kestrow::Ref<T>> {
  size_t operator()(const kestrow::Ref<T>& ref) const noexcept {
    return ref.GetHandle().slot | size_t{ref.GetHandle().generation} << 32;
  }
};
