#include "battle/progression/buffs/buff_event_center.h"

#include <algorithm>
#include <deque>
#include <span>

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
  /// The containers as they stood when each dispatch under way began, one list for each depth of nesting. The lists
  /// keep their room between dispatches, so that an event in the middle of a fight allocates nothing.
  std::deque<std::vector<Ref<BuffContainer>>> snapshots;
  size_t depth = 0;
  Listeners plain;
  Listeners effects;
};

Hub& TheHub() { return Service<Hub>(); }

/// Takes the list of the containers for a dispatch, and gives it back emptied, with its room, when the dispatch ends.
class Snapshot {
 public:
  explicit Snapshot(Hub& hub) : mHub(hub) {
    if (hub.snapshots.size() <= hub.depth) hub.snapshots.emplace_back();
    mContainers = &hub.snapshots[hub.depth++];
    mContainers->assign(hub.containers.begin(), hub.containers.end());
  }
  ~Snapshot() {
    mContainers->clear();
    --mHub.depth;
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  std::span<const Ref<BuffContainer>> Containers() const { return *mContainers; }

 private:
  Hub& mHub;
  std::vector<Ref<BuffContainer>>* mContainers;
};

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
  // A container told of the event may add or drop containers, or raise another event; those told are the ones that
  // were there when it came.
  Hub& hub = TheHub();
  const Snapshot snapshot(hub);
  for (const BuffConditionType type : BuffConditionDef::TypesThatHear(name)) {
    for (const Ref<BuffContainer>& container : snapshot.Containers()) {
      if (container) container->Tell(type, name, args);
    }
  }
  hub.plain.Call(name, args);
}

void BuffEventCenter::DispatchEffect(std::string_view name, const EventArgs& args) {
  TheHub().effects.Call(name, args);
}

}  // namespace kestrow
