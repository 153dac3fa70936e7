#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "battle/session/battle_hud.h"
#include "battle/session/player/person_state.h"
#include "engine/scene/component.h"

namespace kestrow {

class Animator;
class Human;
class ModelRenderer;
class NavAgent;
class NearWeaponCom;
class Player;
class WeaponCom;

/// The soldier's body: walks him into cover, raises him while the finger is down and ducks him when it lifts, handles
/// his weapons and grenades, and runs him out of a cleared stage.
class PersonControl : public Component {
 public:
  // Bones that every soldier-shaped model has.
  static constexpr const char* bodyPath = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1";
  static constexpr const char* headPath = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";
  static constexpr const char* backBone1 = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bone_gun_guadian_01";
  static constexpr const char* leftHandBone =
      "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/"
      "Bip001 L Hand";
  static constexpr const char* rightHandBone =
      "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/"
      "Bip001 R Hand/Bone_wuqi_r";

  PersonControl();
  ~PersonControl() override;

  void Init(Player& player);
  /// Stops listening to events.
  void Uninit();

  PersonState GetPersonState() const { return mState; }
  /// From when he has reached his cover until he leaves it, unless he is dead.
  bool IsCanControl() const { return mIsListening && mState != PersonState::Dead; }
  bool GetIsHideCrouch() const { return mPose == Pose::Crouch || mPose == Pose::HeavyCrouch; }
  bool CanRotateCamera() const;
  Vec3 GetBodyPos() const;
  Vec3 GetHeadPos() const;
  /// One of four points along his cover, at random.
  Vec3 GetShelterPos() const;
  Ref<Node> GetStandTrans() const { return mStand; }
  Ref<Node> GetBoomHand() const { return mRightHand; }

  // Entering a stage.
  void OnGotoNextStage();
  /// Requires: a running stage.
  void LoadStandPos();
  void Stop();
  void StartRun();

  /// Takes the aim away, and breaks off a weapon change, a reload or a throw.
  void LostHold();
  /// Shows or hides what the aiming view must not see: his body and the weapons on it.
  void ShowThird(bool isShow);
  /// Flinches.
  void BeHitted();
  /// Falls in slow motion, then pauses the stage and runs `onPlayed`.
  /// Requires: a running stage.
  void Dead(Action onPlayed);
  /// Requires: a running stage.
  void Revive();

  // Leaving a stage.
  void GotoSlotMachine();
  void GotoFinishPoint();
  void GotoVehicle() { LeaveCover(); }
  void GotoVehicleEnd();
  void AddBuffEffect();

  /// Builds the carried models, the first-person weapons and the drone.
  void InitWeapon(const WeaponSlots& weapons, int currentIndex, Action done);
  /// The slot in hand: 0 or 1.
  int WeaponIndex() const { return mWeaponIndex; }
  const std::shared_ptr<WeaponProperty>& GetCurrentWP() const;
  /// The first-person weapon of a slot; null for an empty slot.
  NearWeaponCom* GetNearWeaponCom(int slot) const;
  void SelectWeapon(int index);
  void ChangeWeapon(int index);
  bool IsChangingWeapon() const { return static_cast<bool>(mChange); }
  void ChangeWeaponInfo(int toIndex, int changeIndexNum);
  /// Reloads the weapon in hand, unless it is full or busy.
  void ReloadWeapon();
  void DoReloadAnimal();
  /// Starts a throw at the camera's target; false when he cannot throw now. `boomOwner` threw a caught grenade.
  bool ThrowBoom(bool isUseSelfBoom, Human* boomOwner);

  bool CheckIsFull(int slot) const;
  void SetFull();
  void SetHarfCapacity(int slot);
  void SetAllWeaponUnless5(bool on);
  void SetAllWeaponUnless66(bool on);
  /// Lets every weapon take up a changed magazine size and bullet look.
  void ChangeCapacity();

 protected:
  void OnLateFrame() override;
  void OnMessage(const Message& message) override;

 private:
  /// The values of the controller's whole-body parameter.
  enum class Pose {
    Neutral = 0,
    Run = 1,
    UseMachine = 2,
    Crouch = 4,
    JumpOut = 5,
    Reload = 6,
    Aim = 10,
    Slide = 11,
    Throw = 16,
    Change = 19,
    Stand = 21,
    Flinch = 23,
    HeavyRun = 24,
    HeavyCrouch = 25,
  };

  void SetPose(Pose pose);
  void SetUpperBodyReloading(bool reloading);
  void SetCarryPose(Pose light, Pose heavy);
  void CrouchPose() { SetCarryPose(Pose::Crouch, Pose::HeavyCrouch); }
  void RunPose() { SetCarryPose(Pose::Run, Pose::HeavyRun); }
  void RestPose();
  bool GetIsRunning() const { return mPose == Pose::Run || mPose == Pose::HeavyRun; }
  bool IsAiming() const { return mState == PersonState::OutFire || mState == PersonState::Fire; }

  // Cover.
  Vec3 CoverSpot() const;
  void WalkToCover();
  void SlideIntoCover();
  void FreshRotaInFire();
  void onReadyPlay();
  void ReadyPlay();
  void ListenToHolds(bool listen);
  void StayHide();
  void onReadyFire();
  void RaiseWeapon();
  void onStopFire();
  void StopFire();
  void PutNearWeaponAway();
  void RestartFireNotice();
  void StopFireNotice();

  // The run out.
  void LeaveCover();
  Routine RunTo(Vec3 destination, bool fromCover);
  Routine Vault();
  bool RunHasReached(float radius);
  void RunToSlotMachine();
  void RunToFinishPoint();

  // Weapons.
  void BuildNearWeapons(const std::vector<Ref<Node>>& models, Action done);
  void BuildDrone(std::shared_ptr<WeaponProperty> weapon, Action done);
  NearWeaponCom& WeaponInHand() const;
  void ChangeNearWeapon();
  bool IsWeaponReloading() const;
  void DoChange(int index, bool forcibly);
  void AutoReload();
  void BindWeapon();
  void PlaceLeftHand();
  void CancelThrow();
  Routine ChangeWOver(int index);
  void ReloadOver(NearWeaponCom& weapon);
  Routine DelayThrow();

  Ref<Player> mPlayer;
  Ref<Animator> mAnimator;
  Ref<Node> mHead;
  Ref<Node> mRightHand;
  std::vector<Ref<ModelRenderer>> mMeshes;
  PersonState mState = PersonState::PersonInit;
  Pose mPose = Pose::Neutral;
  bool mIsListening = false;
  bool mIsWin = false;

  Ref<Node> mStand;
  float mFirstDis = 0.f;
  float mMoveDis = 0.f;
  float mSlideTime = 0.f;
  int mSlideFrames = 0;
  RoutineHandle mDelayFire;
  RoutineHandle mFireNotice;

  Ref<NavAgent> mNav;
  Ref<Node> mMarker;
  Vec3 mDestination{0.f};
  /// How near the run has come to its goal, and since when it has come no nearer.
  float mNearestToGoal = 0.f;
  float mNearestSince = 0.f;
  Ref<Node> mIntensifyObj;

  const std::unique_ptr<WeaponCom> mWeapon;
  std::vector<Ref<NearWeaponCom>> mNearWeapons;
  int mWeaponIndex = 0;
  float mDelayHideTime = 0.f;
  float mChangeEndTime = 0.f;
  float mGrip = 0.f;  ///< How firmly the left hand is held to the weapon.
  // Each is set while that action runs.
  RoutineHandle mChange;
  RoutineHandle mReload;
  RoutineHandle mThrow;

  Ref<Boom> mTempBoom;  ///< The grenade in his hand, until it leaves it.
  bool mIsUseSelfBoom = false;
  float mLastThrowTime = 0.f;
};

}  // namespace kestrow
