#pragma once

#include <optional>

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Shakes its node on request. Fields: `time`, `distance`, `delayBetweenShakes`, `local` (the distance is in the
/// parent's units, not the world's), `fixX` and `fixY`.
class ShakeTransformS : public Component {
 public:
  void Describe(Fields& f) override;
  /// Starts afresh. The node ends where it began, also when a paused stage cuts the shake short.
  void Begin();

 protected:
  void OnDisable() override { Settle(); }

 private:
  Routine Shake();
  void Place(Vec3 position);
  void Settle();

  float mTime = 0.2f;
  float mDistance = 0.1f;
  float mDelayBetweenShakes = 0;
  bool mIsUseLocalPosition = false;
  bool mIsFixX = false;
  bool mIsFixY = false;
  /// Set while a shake runs.
  std::optional<Vec3> mStartPos;
};

}  // namespace kestrow
