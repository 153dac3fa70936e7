#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace kestrow {

/// What the running game holds. Taken twice at the same place, it shows what has leaked in between.
struct Census {
  static Census Take();
  /// With `kinds` filled in as well, which walks every node and component once more.
  static Census TakeByKind();

  /// In the scenes.
  size_t nodes = 0;
  /// All that a `Ref` can point at. It includes the templates, which are loaded on first use and then kept.
  size_t objects = 0;
  size_t handlers = 0;
  size_t timers = 0;
  size_t heapKilobytes = 0;
  /// The live objects by kind: "node NAME" and "component TYPE on node NAME" in the scenes, "template NAME" for the
  /// nodes and components of a template that stays loaded, and "other" for every object besides. Digits in a name
  /// count as one mark, so that numbered copies of one thing are one kind.
  std::map<std::string, size_t> kinds;
};

}  // namespace kestrow
