#pragma once

#include "base/math.h"
#include "base/ref.h"

namespace kestrow {

class Node;

/// The aim assist: waits a moment, then turns the view onto a target within a few frames, unless the player gets
/// somewhere first.
class AssistedAiming {
 public:
  enum class ELeftOrRight { left = -1, middle, right };

  /// Starts a snap onto `target` moved by `offset`, unless one is running. It waits less after a kill.
  void SetShortLook(Ref<Node> target, const Vec3& offset, bool isDead);
  /// The side on which the snap's target lies; turning past it ends the snap.
  void SetLookLeftRight(ELeftOrRight side) { mLastLeftRight = side; }
  /// The aim rests on `aimed`: ends the snap when that is a threat or another living enemy.
  void CheckNearAim(Node& aimed);
  void StopAim() { mShortLookFrame = 0; }
  void Forbid() { mUseShortLook = false; }
  void UpdateAim(Node& rig);

 private:
  Ref<Node> mShortLook;
  Vec3 mShortLookFix{0.f};
  int mShortLookFrame = 0;
  ELeftOrRight mLastLeftRight = ELeftOrRight::middle;
  bool mUseShortLook = true;
};

/// Whether this is a grenade, a rocket or a bomb robot: what threatens the soldier directly, and is aimed at first.
bool IsThreat(const Node& node);
/// Whether it is far enough in front of the soldier for the view to turn to it.
bool IsAhead(const Node& node);

}  // namespace kestrow
