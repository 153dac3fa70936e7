#include "core/windows/red_dot.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/events/event_manager.h"
#include "core/windows/ui_behavior.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

std::map<std::string_view, RedDotSource>& Sources() {
  static std::map<std::string_view, RedDotSource> sources;
  return sources;
}

/// Lights `dot` while the source `source` counts more than 0, and writes the count into `count`, if it has one. It
/// looks when it becomes active and after each of the source's events, so it stands on a node that stays active while
/// the dot is dark.
class RedDot : public UIComponent {
 public:
  void Describe(Fields& f) override {
    f("source", mSource);
    f("dot", mDot);
    f("count", mCount);
  }

 private:
  void OnEnable() override {
    for (const std::string_view name : RedDots::Find(mSource).events)
      mHandlers.push_back({name, {this, &RedDot::Look}});
    Events().Register(mHandlers);
    Look();
  }
  void OnDisable() override { Events().Unregister(std::exchange(mHandlers, {})); }

  void Look() {
    const int count = RedDots::Find(mSource).count();
    mDot->SetActive(count > 0);
    if (mCount) mCount->SetText(std::to_string(count));
  }

  std::string mSource;
  Ref<Node> mDot;
  Ref<Text> mCount;
  EventTable mHandlers;
};

KESTROW_COMPONENT(RedDot);

}  // namespace

bool RedDots::Register(std::string_view name, RedDotSource source) {
  if (!Sources().emplace(name, std::move(source)).second) {
    throw std::logic_error("two red dots are called " + std::string(name));
  }
  return true;
}

const RedDotSource& RedDots::Find(std::string_view name) {
  const auto found = Sources().find(name);
  if (found == Sources().end()) throw std::invalid_argument("there is no red dot called \"" + std::string(name) + "\"");
  return found->second;
}

}  // namespace kestrow
