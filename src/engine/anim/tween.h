#pragma once

#include <functional>
#include <type_traits>

#include "base/delegate.h"
#include "base/math.h"
#include "engine/anim/easing.h"

namespace kestrow {

class Node;

/// A handle to a value that moves from one end to another over time. A tween takes its first step in the next
/// animation phase, runs on scaled time and eases out unless told otherwise, and ends silently with its owner.
///
///   mFade = Tween::Value(this, 1.0f, 0.0f, 0.5f, [this](float a) { SetAlpha(a); }).OnComplete({this, &View::Close});
///
/// The handle tests false once the tween has ended, and calls on it then do nothing.
class Tween {
 public:
  using Owner = Ref<const Tracked>;

  Tween() = default;

  /// Calls `step` every frame with the eased share of the way, which may overshoot; last with exactly 1.
  static Tween Run(Owner owner, float seconds, std::function<void(float)> step);

  /// `T` is a number, a vector or a colour.
  template <class T, class Setter>
  static Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return Run(owner, seconds, [=](float share) mutable { set(share == 1 ? to : Between(from, to, share)); });
  }

  /// From where the node, which owns the tween, is at the call.
  static Tween Move(Ref<Node> node, Vec3 to, float seconds);
  static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
  /// Through the local Euler angles as they are given, so it can turn more than once.
  static Tween Rotate(Ref<Node> node, Vec3 to, float seconds);

  static void KillAll(Owner owner);

  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;
  Tween RealTime() const;
  /// Runs that many times in all, or for ever with -1. With `yoyo`, every second run goes backwards.
  Tween Loops(int count, bool yoyo = false) const;
  Tween OnComplete(Action action) const;

  /// Ends it where it stands, without its completion.
  void Kill() const;
  /// Ends it at its end, with its completion.
  void Complete() const;
  explicit operator bool() const { return static_cast<bool>(mState); }

 private:
  struct State;
  struct Running;

  template <class T>
  static T Between(const T& from, const T& to, float share) {
    if constexpr (std::is_same_v<T, Color>) {
      return Lerp(from, to, share);
    } else {
      return static_cast<T>(from + (to - from) * share);
    }
  }

  Ref<State> mState;
};

}  // namespace kestrow
