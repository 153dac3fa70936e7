/*
 * Keeps one shared list of handlers for each event name and runs a list in order when its event is
 * dispatched. Changes to a list go through Writable, which puts a copy in its place while a
 * running dispatch holds the old one. A handler can therefore register or unregister handlers of
 * its own event, itself included, without disturbing the loop that called it.
 */
#include "core/events/event_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/singletons.h"

namespace kestrow {

// Only the handler's own parameters are walked, so arguments that it leaves out are no error. For
// an event that carries two arguments, a handler of one passes if that type name matches, and a
// third parameter passes only if it is optional.
void CheckHandler(std::string_view event, std::span<const std::string_view> carries, const EventFunc& func) {
  if (func.TakesAll()) return;
  const std::span<const EventFunc::Reads> reads = func.Parameters();
  for (size_t i = 0; i < reads.size(); ++i) {
    if (i < carries.size() ? reads[i].type == carries[i] : reads[i].isOptional) continue;
    const std::string_view sent = i < carries.size() ? carries[i] : "nothing";
    throw std::logic_error(
        fmt::format("a handler of {} reads argument {} as {}, and it carries {}", event, i + 1, reads[i].type, sent));
  }
}

EventMangerBase::Handlers& EventMangerBase::Writable(List& list) {
  // A trigger that is running holds the list too, and goes on over the handlers that it began with.
  if (list.use_count() > 1) list = std::make_shared<Handlers>(*list);
  return *list;
}

EventMangerBase& EventMangerBase::Instance() { return SingleManger<EventMangerBase>::Instance(); }

void EventMangerBase::Register(std::string_view name, EventFunc func) {
  auto entry = mHandlers.find(name);
  if (entry == mHandlers.end()) entry = mHandlers.emplace(std::string(name), std::make_shared<Handlers>()).first;
  Handlers& handlers = Writable(entry->second);
  // Handlers of dead owners are swept out here, in this event's list alone, so HandlerCount may
  // still include dead ones of other events.
  std::erase_if(handlers, [](const EventFunc& handler) { return !handler.IsAlive(); });
  handlers.push_back(std::move(func));
}

void EventMangerBase::Register(const EventTable& table) {
  for (const EventBinding& binding : table) Register(binding.name, binding.func);
}

void EventMangerBase::Unregister(std::string_view name, const EventFunc& func) {
  const auto entry = mHandlers.find(name);
  // Searching before Writable spares the copy when there is nothing to remove.
  if (entry == mHandlers.end() || std::ranges::find(*entry->second, func) == entry->second->end()) return;
  // An emptied list stays, so that the event's next handler finds its place ready.
  Handlers& handlers = Writable(entry->second);
  // The search is repeated because Writable may have replaced the list, and an iterator into the
  // old one must not be used on the new.
  handlers.erase(std::ranges::find(handlers, func));
}

void EventMangerBase::Unregister(const EventTable& table) {
  for (const EventBinding& binding : table) Unregister(binding.name, binding.func);
}

size_t EventMangerBase::HandlerCount() const {
  size_t count = 0;
  for (const auto& [name, handlers] : mHandlers) count += handlers ? handlers->size() : 0;
  return count;
}

void EventMangerBase::Dispatch(std::string_view name, const EventArgs& args) {
  const auto entry = mHandlers.find(name);
  if (entry == mHandlers.end()) return;
  // Copying the pointer raises the use count that Writable tests, and keeps the handlers in
  // existence even if one of them calls Clear.
  const List snapshot = entry->second;
  for (const EventFunc& handler : *snapshot) handler(args);
}

}  // namespace kestrow
