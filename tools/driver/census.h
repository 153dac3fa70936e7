#pragma once

#include <cstddef>

namespace kestrow {

/// What the running game holds. Taken twice at the same place, it shows what has leaked in between.
struct Census {
  static Census Take();

  /// In the scenes.
  size_t nodes = 0;
  /// All that a `Ref` can point at. It includes the templates, which are loaded on first use and then kept.
  size_t objects = 0;
  size_t handlers = 0;
  size_t timers = 0;
  size_t heapKilobytes = 0;
};

}  // namespace kestrow
