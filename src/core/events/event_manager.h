#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "core/events/error_code.h"
#include "core/events/event_func.h"
#include "core/events/event_name.h"

namespace kestrow {

/// Throws `std::logic_error` unless the handler can read what the event carries: in each of its parameters the
/// argument in that place, and beyond the last argument only optional parameters.
void CheckHandler(std::string_view event, std::span<const std::string_view> carries, const EventFunc& func);

struct EventBinding {
  template <class... Args>
  EventBinding(const Event<Args...>& event, EventFunc handler) : name(event.name), func(std::move(handler)) {
    CheckHandler(name, event.kCarries, func);
  }
  /// Unchecked, for a name that is held as text.
  EventBinding(std::string_view name, EventFunc handler) : name(name), func(std::move(handler)) {}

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
  template <class... Args>
  void Register(const Event<Args...>& event, EventFunc func) {
    CheckHandler(event.name, event.kCarries, func);
    Register(event.name, std::move(func));
  }
  /// Unchecked: for a handler that reads no arguments, or all of them as they are.
  void Register(std::string_view name, EventFunc func);
  void Register(const EventTable& table);
  /// Removes the first equal handler, if there is one.
  void Unregister(std::string_view name, const EventFunc& func);
  void Unregister(const EventTable& table);
  void Clear() { mHandlers.clear(); }
  /// Over all events; for leak hunts.
  size_t HandlerCount() const;

  /// Sends the arguments as the types written beside the event's name: all of them, each one of its type or one that
  /// turns into it.
  template <class... Args, class... Sent>
  requires(sizeof...(Sent) == sizeof...(Args) &&
           (event_detail::SendsAs<Sent, Args> && ...)) void Trigger(const Event<Args...>& event, const Sent&... sent) {
    const std::tuple<event_detail::Sent<Sent, Args>...> args(event_detail::Pass<Args>(sent)...);
    std::apply([&](const auto&... arg) { Send(event.name, arg...); }, args);
  }
  /// Unchecked, for a name that is held as text.
  template <class Name, class... Args>
  requires(std::is_convertible_v<const Name&, std::string_view> &&
           !event_detail::kIsEvent<Name>) void Trigger(const Name& name, const Args&... args) {
    Send(name, args...);
  }

  void Dispatch(std::string_view name, const EventArgs& args);

 private:
  template <class... Args>
  void Send(std::string_view name, const Args&... args) {
    const std::array<EventArg, sizeof...(Args)> packed = {EventArg(args)...};
    Dispatch(name, EventArgs(packed));
  }

  using Handlers = std::vector<EventFunc>;
  /// A trigger holds the list that it runs over. While none does, a list is changed in place; otherwise a copy is
  /// changed, so that a snapshot costs no copy and a handler leaving costs no allocation.
  using List = std::shared_ptr<Handlers>;

  static Handlers& Writable(List& list);

  std::map<std::string, List, std::less<>> mHandlers;
};

inline EventMangerBase& Events() { return EventMangerBase::Instance(); }

}  // namespace kestrow
