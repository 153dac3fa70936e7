/*
 * Turns view drags into a smoothed sway of the node that carries the first-person weapons.
 * OnCameraRotate only sets the wanted turn and roll; OnFrame fades them, lets the actual values
 * follow and writes the rotation on top of mBaseRotation. The base pose comes from the last weapon
 * change and is shared through SavedPose.
 */
#include "battle/weapons/guns/weapon_root.h"

#include "battle/weapons/weapon_property.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

// All of these act once a frame.
constexpr float kFading = 0.9f;
constexpr float kTurnFollowing = 0.08f;
constexpr float kRollFollowing = 0.2f;
constexpr float kTurnPerPixel = 0.2f;
constexpr float kRollPerPixel = 0.5f;
constexpr float kLongestRollDrag = 10.f;
constexpr int kRollHoldFrames = 5;

/// The pose of the last weapon shown, which a new root starts from.
struct SavedPose {
  Vec3 position{0.f};
  Vec3 rotation{0.f};
};

}  // namespace

KESTROW_COMPONENT(WeaponRoot);

EventTable WeaponRoot::Handlers() {
  return {{EventName::EVENT_CAMERA_ROTATE, {this, &WeaponRoot::OnCameraRotate}},
          {EventName::EVENT_C_IN_HOLD, {this, &WeaponRoot::InitParam}},
          {EventName::EVENT_CHANGE_WEAPON, {this, &WeaponRoot::OnChangeWeapon}}};
}

void WeaponRoot::OnCreate() {
  Events().Register(Handlers());
  GetNode()->SetLocalEuler({-1.f, -0.2f, 1.f});
  GetNode()->SetLocalPosition(Service<SavedPose>().position);
  mBaseRotation = Service<SavedPose>().rotation;
}

void WeaponRoot::OnDestroy() { Events().Unregister(Handlers()); }

void WeaponRoot::OnChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon) {
  Service<SavedPose>() = {weapon->WeaponModelPos, weapon->WeaponModelRot};
  // The position is written once, but the rotation goes into mBaseRotation, because OnFrame
  // overwrites the node's rotation.
  GetNode()->SetLocalPosition(weapon->WeaponModelPos);
  mBaseRotation = weapon->WeaponModelRot;
}

void WeaponRoot::InitParam() {
  Service<SavedPose>() = {};
  mBaseRotation = kZero;
  mSway = {};
}

void WeaponRoot::OnCameraRotate(Vec2 drag) {
  if (std::exchange(mSway.isFirstRotate, false)) return;
  const float change = drag.x - mSway.lastDragX;
  const bool reverses = mSway.lastDragX * drag.x < 0.f;
  // A stronger change replaces the wanted roll, a weaker one does not, and a reversal does so at
  // once and without a hold. From 3 to 15 the change of 12 is cut to 10; from 3 to -4 it is -7.
  if (reverses || std::abs(mSway.wantedRoll) < std::abs(change)) {
    mSway.wantedRoll = Clamp(change, -kLongestRollDrag, kLongestRollDrag);
  }
  mSway.rollHoldFrames = reverses ? 0 : kRollHoldFrames;
  mSway.lastDragX = drag.x;
  // The absolute value keeps the sign from cancelling out: a drag of (3, -4) gives (0.36, -0.64).
  mSway.wantedTurn = glm::abs(drag) * kTurnPerPixel * Normalize(drag);
}

void WeaponRoot::OnFrame() {
  // The target fades before the turn follows it: a wanted 10 becomes 9, and a turn at 0 moves to
  // 0.72. Without new drags both run back towards zero.
  mSway.wantedTurn *= kFading;
  mSway.turn += (mSway.wantedTurn - mSway.turn) * kTurnFollowing;
  if (mSway.rollHoldFrames > 0) {
    --mSway.rollHoldFrames;
  } else {
    mSway.wantedRoll *= kFading;
  }
  mSway.roll += (mSway.wantedRoll - mSway.roll) * kRollFollowing;
  GetNode()->SetLocalEuler(mBaseRotation + Vec3(-mSway.turn.y, mSway.turn.x, -mSway.roll * kRollPerPixel));
}

}  // namespace kestrow
