#pragma once

#include <functional>
#include <map>
#include <set>

#include "core/singletons.h"
#include "platform/native/native_side.h"

namespace kestrow {

/// The game's end of the line to the native side: it passes calls on and hands messages to named listeners.
class NativeBridge : public SingleManger<NativeBridge> {
 public:
  using Listener = std::function<void(const NativeMessage&)>;

  /// `side` must outlive the game.
  void Attach(NativeSide* side) { mSide = side; }
  NativeSide* Side() const { return mSide; }

  void Construct(std::string_view className);
  /// A call to a class that was never constructed is skipped and answers nothing.
  NativeValue Call(std::string_view className, std::string_view method, std::vector<NativeValue> args = {});

  /// Like `Call`, with the zero value of `T` for any answer that is not a `T`.
  template <class T>
  T Ask(std::string_view className, std::string_view method, std::vector<NativeValue> args = {}) {
    const NativeValue answer = Call(className, method, std::move(args));
    const T* value = std::get_if<T>(&answer);
    return value ? *value : T();
  }

  /// Replaces any earlier listener of that name. Listeners last as long as the process.
  void Listen(std::string name, Listener listener) { mListeners[std::move(name)] = std::move(listener); }

  /// Delivers the messages that have arrived; those to an unknown listener are dropped.
  void Pump();

 private:
  NativeSide* mSide = nullptr;
  std::set<std::string, std::less<>> mConstructed;
  std::map<std::string, Listener> mListeners;
  std::vector<NativeMessage> mInbox;
};

}  // namespace kestrow
