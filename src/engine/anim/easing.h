#pragma once

#include "base/enum_names.h"

namespace kestrow {

/// The standard easing curves. `Step` stays at its start until the very end.
enum class Easing {
  Linear,
  Step,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};
KESTROW_ENUM_NAMES(Easing, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
                   InSine, OutSine, InOutSine, InCirc, OutCirc, InBack, OutBack, InOutBack, OutBounce, OutElastic);

/// The eased share of the way at `progress`, which is clamped to [0, 1]. Exactly 0 at the start and 1 at the end.
float Ease(Easing easing, float progress);

}  // namespace kestrow
