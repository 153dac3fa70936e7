#include "platform/native/native_bridge.h"

namespace kestrow {

void NativeBridge::Construct(std::string_view className) {
  if (!mSide) return;
  mSide->Construct(className);
  mConstructed.emplace(className);
}

NativeValue NativeBridge::Call(std::string_view className, std::string_view method, std::vector<NativeValue> args) {
  if (!mSide || !mConstructed.contains(className)) return {};
  return mSide->Call(className, method, std::move(args));
}

void NativeBridge::Pump() {
  if (!mSide) return;
  for (NativeMessage& message : mSide->TakeMessages()) mInbox.push_back(std::move(message));
  // One at a time, so that a listener that throws costs no other listener its message.
  while (!mInbox.empty()) {
    const NativeMessage message = std::move(mInbox.front());
    mInbox.erase(mInbox.begin());
    if (const auto found = mListeners.find(message.listener); found != mListeners.end()) {
      const Listener listener = found->second;
      listener(message);
    }
  }
}

}  // namespace kestrow
