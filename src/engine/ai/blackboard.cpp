#include "engine/ai/blackboard.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct SharedBlackboards {
  std::map<std::string, Blackboard, std::less<>> byName;
};

}  // namespace

Blackboard::Blackboard(AiClock& clock) : mNotice(clock, [this] { Notify(); }) {}

Blackboard& Blackboard::Shared(std::string_view name) {
  return Service<SharedBlackboards>().byName.try_emplace(std::string(name)).first->second;
}

void Blackboard::Set(std::string_view key, Value value) {
  Entry& entry = Key(key);
  if (entry.value == value) return;
  entry.value = value;
  mChanged.push_back(&entry);
  if (!mNotice.IsSet()) mNotice.Set(0);
}

const Blackboard::Value& Blackboard::Peek(std::string_view key) const {
  static const Value kUnset;
  const auto found = mEntries.find(key);
  return found == mEntries.end() ? kUnset : found->second.value;
}

void Blackboard::Erase(std::string_view key) {
  const auto found = mEntries.find(key);
  if (found == mEntries.end()) return;
  std::erase(mChanged, &found->second);
  std::ranges::replace(mNotifying, &found->second, nullptr);
  mEntries.erase(found);
}

Blackboard::Entry& Blackboard::Key(std::string_view key) {
  const auto found = mEntries.find(key);
  return found != mEntries.end() ? found->second : mEntries[std::string(key)];
}

// The two lists are kept from one notice to the next, so that a tree's every step allocates nothing. A notice comes
// only from the clock's update, never from inside another, so they are never in use twice.
void Blackboard::Notify() {
  mNotifying.swap(mChanged);
  for (Entry* entry : mNotifying) {
    if (!entry) continue;  // Erased meanwhile.
    // An observer may start and stop others: those that came meanwhile have seen the value, those that left are out.
    mCalled.assign(entry->observers.begin(), entry->observers.end());
    for (Observer* observer : mCalled) {
      if (std::ranges::count(entry->observers, observer) > 0) observer->OnKeyChanged();
    }
  }
  mNotifying.clear();
}

}  // namespace kestrow
