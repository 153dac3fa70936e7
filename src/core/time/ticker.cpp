#include "core/time/ticker.h"

#include <algorithm>
#include <vector>

#include "core/singletons.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// Either a tickable, or a step that says when it is over.
struct Entry {
  Ticker::Tickable tickable;
  std::function<bool(float)> step;
  bool isOver = false;
};

struct Request {
  bool isAddition;
  Entry entry;
};

struct TickerLists : SingleManger<TickerLists> {
  std::vector<Entry> running;
  std::vector<Request> requests;

  void ApplyRequests() {
    std::erase_if(running, [](const Entry& entry) { return entry.isOver; });
    for (Request& request : std::exchange(requests, {})) {
      if (request.isAddition) {
        running.push_back(std::move(request.entry));
        continue;
      }
      const auto found = std::ranges::find_if(
          running, [&](const Entry& entry) { return !entry.step && entry.tickable == request.entry.tickable; });
      if (found != running.end()) running.erase(found);
    }
  }
};

/// Drives the ticker from the start scene.
class GlobalTicker : public Component {
  void OnCreate() override { Scenes::KeepAcrossLoads(GetNode()); }
  void OnFrame() override { Ticker::Tick(Time::Delta()); }
};

}  // namespace

KESTROW_COMPONENT(GlobalTicker);

void Ticker::BeginTick(Tickable tickable) {
  TickerLists::Instance().requests.push_back({true, {.tickable = std::move(tickable)}});
}

void Ticker::EndTick(Tickable tickable) {
  TickerLists::Instance().requests.push_back({false, {.tickable = std::move(tickable)}});
}

void Ticker::TickWhile(std::function<bool(float)> step) {
  TickerLists::Instance().requests.push_back({true, {.step = std::move(step)}});
}

void Ticker::Tick(float deltaTime) {
  TickerLists& lists = TickerLists::Instance();
  lists.ApplyRequests();
  for (Entry& entry : lists.running) {
    if (entry.step) {
      // A step that throws is over, or it would starve the callbacks behind it in every frame.
      entry.isOver = true;
      entry.isOver = !entry.step(deltaTime);
    } else if (entry.tickable) {
      entry.tickable(deltaTime);
    }
  }
}

}  // namespace kestrow
