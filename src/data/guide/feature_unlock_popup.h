#pragma once

#include "base/delegate.h"
#include "base/math.h"
#include "data/guide/guide_overlay.h"

namespace kestrow {

/// The window that announces a newly opened hall feature and points at its entry; the first step of the task and
/// event tutorials shows it in place of the overlay.
class FeatureUnlockPopup {
 public:
  virtual ~FeatureUnlockPopup() = default;

  /// `shown` runs once the announcement is on the screen, `hidden` once its icon has flown to `entry`.
  virtual void ShowByPos(GuideType type, const Vec3& entry, Action shown, Action hidden) = 0;
};

}  // namespace kestrow
