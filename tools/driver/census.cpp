/*
 * Counts what the game holds at one moment, as plain totals or sorted by kind. The detailed census
 * starts from the totals, then walks the scenes and the loaded templates, adding each object to
 * one shared map. Whatever the walks don't reach is booked as the remainder.
 */
#include "driver/census.h"

#include <cxxabi.h>
#include <malloc.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/events/event_manager.h"
#include "core/time/timer_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

std::string KindOf(std::string_view what, std::string_view name) {
  std::string kind(what);
  kind += ' ';
  for (const char letter : name) {
    if (!std::isdigit(static_cast<unsigned char>(letter))) {
      kind += letter;
    } else if (kind.back() != '#') {
      // A run of digits becomes one mark: "Enemy7" and "Enemy12" both give "node Enemy#".
      kind += '#';
    }
  }
  return kind;
}

std::string TypeName(const Component& component) {
  const char* mangled = typeid(component).name();
  // The demangled name is allocated with malloc, so free must release it. It is null on failure,
  // and the mangled name then serves instead.
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          &std::free);
  return plain ? plain.get() : mangled;
}

/// Counts the nodes and components of a tree; the objects counted.
size_t CountTree(Node& root, std::map<std::string, size_t>& kinds, std::string_view templateName) {
  size_t counted = 0;
  root.Walk([&](Node& node) {
    const std::vector<Ref<Component>> components = node.GetComponents();
    counted += 1 + components.size();
    if (!templateName.empty()) {
      // A template's whole tree goes under one kind: three nodes with two components each add 9.
      kinds[KindOf("template", templateName)] += 1 + components.size();
      return;
    }
    const std::string kind = KindOf("node", node.Name());
    ++kinds[kind];
    for (const Ref<Component>& component : components)
      ++kinds[KindOf("component", TypeName(*component)) + " on " + kind];
  });
  return counted;
}

}  // namespace

Census Census::Take() {
  size_t nodes = 0;
  for (const Ref<Node>& root : Scenes::Roots()) root->Walk([&nodes](Node&) { ++nodes; });
  const struct mallinfo2 heap = mallinfo2();
  // The values are matched by position, so they must keep the order of the fields in Census.
  return {nodes,
          Tracked::LiveCount(),
          Events().HandlerCount(),
          TimerManager::Instance().RunningCount(),
          (heap.uordblks + heap.hblkhd) / 1024,
          {}};
}

Census Census::TakeByKind() {
  Census census = Take();
  size_t counted = 0;
  for (const Ref<Node>& root : Scenes::Roots()) counted += CountTree(*root, census.kinds, {});
  for (const std::shared_ptr<Template>& loaded : Assets::LoadedTemplates()) {
    counted += CountTree(*loaded->Root(), census.kinds, loaded->Name());
  }
  // The sizes are unsigned, so the test prevents a wrap below zero: 500 objects with 480 counted
  // leave 20, while 480 with 500 counted give 0.
  census.kinds["other"] = census.objects > counted ? census.objects - counted : 0;
  return census;
}

}  // namespace kestrow
