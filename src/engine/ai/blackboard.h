#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/math.h"
#include "engine/ai/ai_clock.h"

namespace kestrow {

/// The typed keys that a behaviour tree decides by. A write is stored at once; only its notice to the key's observers
/// waits for the next update of the clock, and they judge the value that is current then.
class Blackboard {
 public:
  /// `std::monostate` is the value of a key that was never written.
  using Value = std::variant<std::monostate, int, float, Vec3>;

  class Observer {
   public:
    virtual void OnKeyChanged() = 0;

   protected:
    ~Observer() = default;
  };

  /// One key. Its address holds for the life of the blackboard.
  struct Entry {
    Value value;
    std::vector<Observer*> observers;
  };

  explicit Blackboard(AiClock& clock = AiClock::Main());

  /// The blackboard of that name which all trees share; made at the first request.
  static Blackboard& Shared(std::string_view name);

  /// Writing the value that the key already holds wakes nobody.
  void Set(std::string_view key, Value value);

  /// Throws when the key was never written or holds another type.
  template <class T>
  T Get(std::string_view key) const {
    return std::get<T>(Peek(key));
  }
  const Value& Peek(std::string_view key) const;

  /// Forgets a key that nothing observes.
  void Erase(std::string_view key);

  Entry& Key(std::string_view key);

 private:
  void Notify();

  std::map<std::string, Entry, std::less<>> mEntries;
  std::vector<Entry*> mChanged;
  /// The keys whose notice is going out, and the observers that it goes to.
  std::vector<Entry*> mNotifying;
  std::vector<Observer*> mCalled;
  AiTimer mNotice;
};

}  // namespace kestrow
