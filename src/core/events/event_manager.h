#pragma once

#include <map>
#include <vector>

#include "core/events/error_code.h"
#include "core/events/event_func.h"
#include "core/events/event_name.h"

namespace kestrow {

struct EventBinding {
  std::string_view name;
  EventFunc func;
};

/// Handlers that are registered and unregistered together.
using EventTable = std::vector<EventBinding>;

/// Calls the handlers of an event in the order of their registration. A trigger works on a snapshot: handlers added
/// while it runs wait for the next one, and those removed still run in this one. An exception ends the trigger.
class EventMangerBase : public Tracked {
 public:
  /// The dispatcher that the whole game shares. A window may own another for its list cells.
  static EventMangerBase& Instance();

  /// A handler that is registered twice is called twice.
  void Register(std::string_view name, EventFunc func);
  void Register(const EventTable& table);
  /// Removes the first equal handler, if there is one.
  void Unregister(std::string_view name, const EventFunc& func);
  void Unregister(const EventTable& table);
  void UnregisterAll(std::string_view name);
  void Clear() { mHandlers.clear(); }
  /// Over all events; for leak hunts.
  size_t HandlerCount() const;

  template <class... Args>
  void Trigger(std::string_view name, const Args&... args) {
    const std::array<EventArg, sizeof...(Args)> packed = {EventArg(args)...};
    Dispatch(name, EventArgs(packed));
  }

  void Dispatch(std::string_view name, const EventArgs& args);

 private:
  /// A list is never changed in place, so a snapshot of it costs no copy.
  using List = std::shared_ptr<const std::vector<EventFunc>>;

  std::map<std::string, List, std::less<>> mHandlers;
};

inline EventMangerBase& Events() { return EventMangerBase::Instance(); }

}  // namespace kestrow
