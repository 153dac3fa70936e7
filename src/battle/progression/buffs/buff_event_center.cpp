#include "battle/progression/buffs/buff_event_center.h"

#include <algorithm>

#include "battle/progression/buffs/buff_container.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

class Listeners {
 public:
  void Add(std::string_view name, EventFunc func) { mByName[std::string(name)].push_back(std::move(func)); }

  void Remove(std::string_view name, const EventFunc& func) {
    std::vector<EventFunc>& list = mByName[std::string(name)];
    if (const auto found = std::ranges::find(list, func); found != list.end()) list.erase(found);
  }

  void Call(std::string_view name, const EventArgs& args) const {
    const auto found = mByName.find(name);
    if (found == mByName.end()) return;
    // By index and by copy: a listener may change the list.
    for (size_t i = 0; i < found->second.size(); ++i) {
      const EventFunc listener = found->second[i];
      listener(args);
    }
  }

 private:
  std::map<std::string, std::vector<EventFunc>, std::less<>> mByName;
};

struct Hub {
  std::vector<Ref<BuffContainer>> containers;
  Listeners plain;
  Listeners effects;
};

Hub& TheHub() { return Service<Hub>(); }

}  // namespace

void BuffEventCenter::Register(BuffContainer& container) {
  Unregister(container);
  TheHub().containers.push_back(&container);
}

void BuffEventCenter::Unregister(BuffContainer& container) {
  std::erase_if(TheHub().containers, [&](const auto& known) { return !known || known == &container; });
}

void BuffEventCenter::Register(std::string_view name, EventFunc func) { TheHub().plain.Add(name, std::move(func)); }

void BuffEventCenter::Unregister(std::string_view name, const EventFunc& func) { TheHub().plain.Remove(name, func); }

void BuffEventCenter::RegisterEffect(std::string_view name, EventFunc func) {
  TheHub().effects.Add(name, std::move(func));
}

void BuffEventCenter::RegisterEffect(const EventTable& table) {
  for (const auto& [name, func] : table) RegisterEffect(name, func);
}

void BuffEventCenter::UnregisterEffect(std::string_view name, const EventFunc& func) {
  TheHub().effects.Remove(name, func);
}

void BuffEventCenter::UnregisterEffect(const EventTable& table) {
  for (const auto& [name, func] : table) UnregisterEffect(name, func);
}

void BuffEventCenter::Dispatch(std::string_view name, const EventArgs& args) {
  const std::vector<Ref<BuffContainer>> containers = TheHub().containers;
  for (const BuffConditionType type : BuffConditionDef::TypesThatHear(name)) {
    for (const Ref<BuffContainer>& container : containers) {
      if (container) container->Tell(type, name, args);
    }
  }
  TheHub().plain.Call(name, args);
}

void BuffEventCenter::DispatchEffect(std::string_view name, const EventArgs& args) {
  TheHub().effects.Call(name, args);
}

}  // namespace kestrow
