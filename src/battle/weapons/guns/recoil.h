#pragma once

namespace kestrow {

class WeaponProperty;

/// How far a weapon has kicked the view up, in degrees. The kicks grow through a burst and die away after it.
class Recoil {
 public:
  enum class Change {
    None,
    Moved,    ///< The view has to follow `Angle`.
    Settled,  ///< The player has dragged the rest back: the view follows `Angle` once more and keeps that tilt.
  };

  void Kick(const WeaponProperty& weapon, float now);

  /// Call once a frame, after the shots. After `Settled`, call `Clear`.
  Change Decay(const WeaponProperty& weapon, float now);
  void Clear();

  /// The player has turned the view by `pitch`; only a turn downwards counts.
  void DragBack(float pitch);

  float Angle() const { return mAngle; }

 private:
  float mAngle = 0.f;
  float mKickTime = -1.f;
  int mShotsFired = 0;
  bool mHasJustFired = false;
  float mShotsDecreaseTime = 0.f;
  /// What the player has not yet dragged back of the last kick, and what he has of all of them.
  float mLastKickUp = 0.f;
  float mLastKickUpAll = 0.f;
};

}  // namespace kestrow
