#pragma once

#include <memory>
#include <vector>

#include "battle/session/actors/actor.h"
#include "battle/session/camera/assisted_aiming.h"
#include "core/events/event_manager.h"

namespace kestrow {

class Animator;
class Camera;
class WeaponProperty;

enum class CameraState { FarMode, Far2Near, NearMode, Near2Far };

/// The battle's camera rig. It stands behind the soldier while he is in cover and at his eye while he aims, where the
/// finger turns it. It also tracks the living enemies and chooses the current target.
class CameraManager : public Actor {
 public:
  using ELeftOrRight = AssistedAiming::ELeftOrRight;

  /// Null outside a battle.
  static CameraManager* Instance();

  void Initialize() override;
  void Destroy() override;

  /// Places the rig for a stage whose fight is around `lookAt`.
  void InitPos(const Vec3& lookAt);
  /// Freezes the rig until the next stage starts.
  void ICE();
  /// Tilts the view up by the weapon's recoil, taking the previous tilt back.
  void SetPunchViewAngle(float degree);
  /// Leaves the present tilt in the view for good.
  void SetPunchViewAngleClear() { mRecoilDegree = 0.f; }

  CameraState State() const { return mCameraState; }
  Ref<Node> GetWeaponCameraTrans() const;
  /// The parent of the first-person weapons.
  Ref<Node> GetWeaponRoot() const;

  /// The current target, if any.
  Ref<Node> Target() const { return mNearlestEnemy; }
  /// Enemies and the aim points of bosses, in order of arrival; an entry may have been destroyed.
  const std::vector<Ref<Node>>& GetAllEnemy() const { return mEnemyDisList; }
  /// The enemy next to the one last aimed at on that side, or the one nearest to the middle of the view.
  Ref<Node> FindNearEnemy(ELeftOrRight mode) const;
  /// The entry nearest to the soldier; the second looks at enemy bodies only.
  Ref<Node> FindNearlestEnemy() const;
  Ref<Node> FindNearlestEnemyRole() const;
  /// Switches the aim assist off for the rest of the battle.
  void SetCantAssistedAiming() { mAssist.Forbid(); }

 protected:
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  EventTable Handlers();
  void onMissionStart();
  void onReadyPlay() { mIsReadyPlay = true; }
  void onChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon);
  void onFire();
  void onStopFire();

  // Moving and turning.
  void onNearCameraMode();
  void onFarCameraMode();
  void onReadyRotate();
  void onRotateCamera(Vec2 finger);
  void onStopRotate() { mIsSoftMove = true; }
  void onCameraMove(Ref<Node> mover, Ref<Node> point);
  void onAimTargetBegin();
  void onAimTargetEnd() { mBlockParam = 1.f; }
  static float DegreesPerPixel();
  void DoFar2Near();
  void Move(float speed);
  void FrameView();
  Vec3 MathCameraPos();
  Vec3 GetXDirect(const Vec3& point) const;

  // Choosing the target.
  void onEnemyCreate(Ref<Node> enemy);
  void onEnemyBeKill(Ref<Node> enemy);
  void onEnemyDis(Ref<Node> announced);
  void onBoomOut();
  void onReadyFire(bool onTarget, int targetId, Ref<Node> target, bool isPerson, Vec3 direction);
  void OnAimLeftTarget(const Vec3& direction);
  void ChooseTarget();
  Ref<Node> FindNearest(bool bodiesOnly) const;
  void LookAtNearEnemy(bool isDirectLook, bool isDead);
  void MathLookAtEnemyTrans();

  Ref<Camera> mMainCamera;
  Ref<Camera> mWeaponCamera;
  Ref<Animator> mMainCameAni;
  Ref<Animator> mWeaponCamRootAni;
  Ref<Node> mPos2;
  Ref<Node> mSign;

  CameraState mCameraState = CameraState::FarMode;
  bool mIsFarMode = true;
  bool mIce = false;
  bool mIsReadyPlay = false;
  bool mIsSoftMove = true;
  int mSoftBufferFrame = 0;
  /// The node between the rig and the cameras, its pose in the far view, and how much of that it has now.
  Ref<Node> mShoulder;
  Vec3 mShoulderPosition{0.f};
  Quat mShoulderRotation = kNoRotation;
  float mFarFraming = 1.f;

  Vec3 mSavedPos{0.f};
  Vec3 mLookDirect{0.f};
  Vec3 mSceneLookAt{0.f};
  Ref<Node> mSceneLookAtTrans;
  Vec3 mTempLookAt{0.f};
  bool mIsUseTempLook = false;
  Vec3 mAimPos{0.f};

  bool mIsReadyToMove = false;
  Vec2 mMoveSaved{0.f};
  float mBlockParam = 1.f;
  float mRecoilDegree = 0.f;

  std::vector<Ref<Node>> mEnemyDisList;
  Ref<Node> mNearlestEnemy;
  Ref<Node> mLastAimEnemyTrans;
  AssistedAiming mAssist;
};

}  // namespace kestrow
