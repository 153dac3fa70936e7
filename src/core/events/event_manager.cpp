#include "core/events/event_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/singletons.h"

namespace kestrow {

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

EventMangerBase& EventMangerBase::Instance() { return SingleManger<EventMangerBase>::Instance(); }

void EventMangerBase::Register(std::string_view name, EventFunc func) {
  List& list = mHandlers[std::string(name)];
  std::vector<EventFunc> handlers;
  if (list) std::ranges::copy_if(*list, std::back_inserter(handlers), &EventFunc::IsAlive);
  handlers.push_back(std::move(func));
  list = std::make_shared<const std::vector<EventFunc>>(std::move(handlers));
}

void EventMangerBase::Register(const EventTable& table) {
  for (const EventBinding& binding : table) Register(binding.name, binding.func);
}

void EventMangerBase::Unregister(std::string_view name, const EventFunc& func) {
  const auto entry = mHandlers.find(name);
  if (entry == mHandlers.end()) return;
  std::vector<EventFunc> handlers = *entry->second;
  const auto found = std::ranges::find(handlers, func);
  if (found == handlers.end()) return;
  handlers.erase(found);
  if (handlers.empty()) {
    mHandlers.erase(entry);
  } else {
    entry->second = std::make_shared<const std::vector<EventFunc>>(std::move(handlers));
  }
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
  const List snapshot = entry->second;
  for (const EventFunc& handler : *snapshot) handler(args);
}

}  // namespace kestrow
