#pragma once

#include <algorithm>
#include <vector>

#include "base/delegate.h"

namespace kestrow {

/// A list of listeners, called in the order they were added. A call walks a snapshot, so listeners may add and remove
/// listeners, or destroy the signal. Dead listeners drop out by themselves.
template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  void Add(Listener listener) {
    std::erase(mListeners, nullptr);
    mListeners.push_back(std::move(listener));
  }
  template <class Object, class Target>
  void Add(Object object, Target target) {
    Add(Listener(object, std::move(target)));
  }

  /// Removes the newest listener that equals `listener`.
  void Remove(const Listener& listener) {
    const auto found = std::find(mListeners.rbegin(), mListeners.rend(), listener);
    if (found != mListeners.rend()) mListeners.erase(std::next(found).base());
  }

  void Clear() { mListeners.clear(); }
  size_t Count() const { return mListeners.size() - std::count(mListeners.begin(), mListeners.end(), nullptr); }

  void operator()(Args... args) const {
    const std::vector<Listener> snapshot = mListeners;
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> mListeners;
};

}  // namespace kestrow
