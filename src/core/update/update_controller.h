#pragma once

#include "base/delegate.h"

namespace kestrow {

/// The check for a newer build that comes before the start button.
struct UpdateController {
  /// `then` runs once, when the start may go on. With no word of a newer build that is after five seconds.
  static void Check(Action then);
};

}  // namespace kestrow
