#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/ref.h"

namespace kestrow {

template <class Signature>
class Delegate;

/// A callback that is always safe to call: when it is empty or its object is dead it does nothing and answers `R()`.
///
///   Action a{this, &Door::Open};              // equal to every other delegate of that object and method
///   Action b{this, [this] { Open(); }};       // runs only while `this` lives
///   Action c = [] { Beep(); };                // unguarded
///
/// Copies are equal to each other, and a delegate may be reassigned while it runs.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F function) {
    if constexpr (std::is_pointer_v<F>) Identify(function);
    if constexpr (requires { function.operator bool(); }) {
      if (!function) return;
    }
    mCall = std::make_shared<Function>(std::move(function));
  }

  /// `target` is a method of `object`, or any callable. An object that is not `Tracked` must outlive the delegate.
  template <class T, class F>
  Delegate(T* object, F target) : mObject(object) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
      mOwner = object->GetHandle();
      mObject = static_cast<const Tracked*>(object);
      mIsGuarded = true;
    }
    if constexpr (std::is_member_function_pointer_v<F>) {
      Identify(target);
      mCall = std::make_shared<Function>(
          [object, target](Args... args) { return static_cast<R>((object->*target)(std::forward<Args>(args)...)); });
    } else {
      mCall = std::make_shared<Function>(std::move(target));
    }
  }

  template <class T, class F>
  Delegate(const Ref<T>& object, F target) {
    if (object) *this = Delegate(object.Get(), std::move(target));
  }

  R operator()(Args... args) const {
    if (!*this) return R();
    const std::shared_ptr<Function> running = mCall;
    return (*running)(std::forward<Args>(args)...);
  }

  /// Whether a call would do anything.
  explicit operator bool() const { return mCall && (!mIsGuarded || mOwner.IsAlive()); }

  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator==(const Delegate& other) const {
    return mCall == other.mCall || (mIdentity != Identity{} && mIdentity == other.mIdentity &&
                                    mObject == other.mObject && mOwner == other.mOwner);
  }

 private:
  using Function = std::function<R(Args...)>;
  using Identity = std::array<char, 2 * sizeof(void*)>;

  template <class Pointer>
  void Identify(Pointer pointer) {
    static_assert(sizeof(pointer) <= sizeof(Identity));
    std::memcpy(mIdentity.data(), &pointer, sizeof(pointer));
  }

  std::shared_ptr<Function> mCall;
  const void* mObject = nullptr;
  Identity mIdentity{};
  Handle mOwner;
  bool mIsGuarded = false;
};

using Action = Delegate<void()>;

}  // namespace kestrow
