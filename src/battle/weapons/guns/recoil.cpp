/*
 * Works out how far shots tilt the view and how the tilt falls back. Each Kick raises the angle up
 * to b_UpMax; Decay sheds shots from the burst and lowers the angle, while DragBack tallies what
 * the player has pulled down himself. Settled is reported once that tally covers the angle that is
 * left.
 */
#include "battle/weapons/guns/recoil.h"

#include <algorithm>

#include "battle/weapons/weapon_property.h"

namespace kestrow {
namespace {

constexpr int kLongestBurst = 15;
/// A pause in the fire takes this many shots off the burst at each interval.
constexpr int kShotsShed = 5;
constexpr float kSheddingInterval = 0.1f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void Recoil::Kick(const WeaponProperty& weapon, float now) {
  ++mShotsFired;
  mHasJustFired = true;
  mKickTime = now;
  float up = weapon.b_UpBase();
  // The first shot gives the base alone: with base 1 and modifier 0.5, the kicks are 1, 2 and 2.5.
  if (mShotsFired != 1) up += weapon.b_UpModifier() * static_cast<float>(mShotsFired);
  const bool isCapped = up + mAngle >= weapon.b_UpMax();
  mLastKickUp = isCapped ? weapon.b_UpMax() - mAngle : up;
  mAngle = isCapped ? weapon.b_UpMax() : up + mAngle;
}

Recoil::Change Recoil::Decay(const WeaponProperty& weapon, float now) {
  if (mHasJustFired) {
    mHasJustFired = false;
    mShotsFired = std::min(mShotsFired, kLongestBurst);
    mShotsDecreaseTime = now + kSheddingInterval;
  }
  if (mShotsFired >= 1 && mShotsDecreaseTime < now) {
    mShotsDecreaseTime = now + kSheddingInterval;
    // A burst of 15 goes to 10, 5 and 0, after which the next shot counts as a first one.
    mShotsFired = std::max(mShotsFired - kShotsShed, 0);
  }
  if (mAngle <= 0.f || mKickTime <= 0.f || weapon.b_DecaySeconds <= 0.f) return Change::None;

  const float elapsed = now - mKickTime;
  // Time runs from the last kick, not the last call, so the fall speeds up.
  mAngle = std::max(mAngle - elapsed * weapon.b_DecaySeconds, 0.f);
  return elapsed > kSettleSeconds && mAngle <= mLastKickUpAll ? Change::Settled : Change::Moved;
}

void Recoil::Clear() {
  mAngle = 0.f;
  mLastKickUpAll = 0.f;
}

void Recoil::DragBack(float pitch) {
  if (pitch <= 0.f || mLastKickUp <= 0.f) return;
  const float dragged = std::min(pitch, mLastKickUp);
  mLastKickUp -= dragged;
  mLastKickUpAll += dragged;
}

}  // namespace kestrow
