#pragma once

#include <cstddef>

namespace kestrow {

/// What the running game holds. Taken twice at the same place, it shows what has leaked in between.
struct Census {
  static Census Take();

  size_t objects = 0;
  size_t handlers = 0;
  size_t timers = 0;
  size_t heapKilobytes = 0;
};

}  // namespace kestrow
