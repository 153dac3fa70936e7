// The rig: its cameras, its two views and the way between them.

#include "battle/session/camera/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/session/battle_hud.h"
#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/session/player/player_controller.h"
#include "battle/weapons/weapon_property.h"
#include "core/log.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/easing.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/device/application.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace kestrow {
namespace {

// Both are positions in the stage, not offsets from the soldier.
const Vec3 kStartOnFoot{0.f, 2.686f, -6.f};
const Vec3 kStartOnVehicle{0.f, 2.686f, -20.f};
constexpr float kBehindSoldier = 5.f;
constexpr float kHeadHeight = 1.6f;
/// A marker that the soldier runs to is looked at this far above the ground.
constexpr float kMarkerHeight = 1.3f;
constexpr float kLowestOnFoot = 1.f;
constexpr float kLowestOnVehicle = 1.3f;

constexpr float kToNearTime = 0.1f;
constexpr float kToFarTime = 0.3f;
/// How fast the rig follows, as a share of the way in a second: at rest, and between the views or under the finger.
constexpr float kGlideSpeed = 1.f;
constexpr float kDartSpeed = 20.f;
// For this many frames Move eases the rig along where it would otherwise jump.
constexpr int kDartFrames = 15;
/// The aim is this much slower over a target.
constexpr float kTargetFriction = 0.5f;
constexpr float kDegreesPerInch = 800.f * 0.15f;

Ref<CameraManager> gInstance;

}  // namespace

CameraManager* CameraManager::Instance() { return gInstance.Get(); }

EventTable CameraManager::Handlers() {
  using Self = CameraManager;
  // An enemy that got past is dropped from tracking just like a killed one.
  return {{EventName::EVENT_N_CAMERA, {this, &Self::onNearCameraMode}},
          {EventName::EVENT_F_CAMERA, {this, &Self::onFarCameraMode}},
          {EventName::EVENT_C_IN_HOLD, {this, &Self::onReadyRotate}},
          {EventName::EVENT_C_IN_HOLD_MOVE, {this, &Self::onRotateCamera}},
          {EventName::EVENT_C_OUT_HOLD, {this, &Self::onStopRotate}},
          {EventName::EVENT_FIRE, {this, &Self::onFire}},
          {EventName::EVENT_STOP_FIRE, {this, &Self::onStopFire}},
          {EventName::EVENT_CHANGE_WEAPON, {this, &Self::onChangeWeapon}},
          {EventName::EVENT_CAMERA_MOVE, {this, &Self::onCameraMove}},
          {EventName::EVENT_AIM_TARGET_BEGIN, {this, &Self::onAimTargetBegin}},
          {EventName::EVENT_AIM_TARGET_END, {this, &Self::onAimTargetEnd}},
          {EventName::EVENT_MISSION_START, {this, &Self::onMissionStart}},
          {EventName::EVENT_READY_MISSION, {this, &Self::onReadyPlay}},
          {EventName::EVENT_MISSION_VEHICLE_READY, {this, &Self::onReadyPlay}},
          {EventName::EVENT_CREATE_ENEMY, {this, &Self::onEnemyCreate}},
          {EventName::EVENT_KILL_ENEMY, {this, &Self::onEnemyBeKill}},
          {EventName::EVENT_PASS_ENEMY, {this, &Self::onEnemyBeKill}},
          {EventName::EVENT_ENEMY_DIS, {this, &Self::onEnemyDis}},
          {EventName::EVENT_BOOM_OUT, {this, &Self::onBoomOut}},
          {EventName::EVENT_READY_FIRE, {this, &Self::onReadyFire}}};
}

void CameraManager::Initialize() {
  gInstance = this;
  Events().Register(Handlers());
  // The lookups follow a fixed tree: rig, shoulder, main camera, animated weapon root, weapon
  // camera. Below the shoulder they go by child index, so a node put in front of one of these
  // breaks them.
  mShoulder = GetNode()->Find("Shoulder");
  // The authored pose is the far view's. It has to be read before FrameView first overwrites it.
  mShoulderPosition = mShoulder->LocalPosition();
  mShoulderRotation = mShoulder->LocalRotation();
  mMainCamera = mShoulder->Child(0)->GetComponent<Camera>();
  mMainCameAni = mMainCamera->GetComponent<Animator>();
  mWeaponCamRootAni = mMainCamera->GetNode()->Child(0)->GetComponent<Animator>();
  mWeaponCamera = mWeaponCamRootAni->GetNode()->Child(0)->GetComponent<Camera>();
  SoundManager::Instance().UIAudioListener->SetEnabled(false);
  EngineUtil::AddToCameraStack(mMainCamera, mWeaponCamera);
  Log::Debug("Drag factor {}, screen width {}, dpi {}", DegreesPerPixel(), Screen::Width(), Screen::Dpi());
}

void CameraManager::Destroy() {
  Events().Unregister(Handlers());
  SoundManager::Instance().UIAudioListener->SetEnabled(true);
  gInstance = nullptr;
  Actor::Destroy();
}

Ref<Node> CameraManager::GetWeaponCameraTrans() const { return mWeaponCamera ? mWeaponCamera->GetNode() : nullptr; }
// Goes by index as well: the weapons' parent must stay the rig's second child.
Ref<Node> CameraManager::GetWeaponRoot() const { return GetNode()->Child(1); }

void CameraManager::InitPos(const Vec3& lookAt) {
  mPos2 = Game::Soldier()->GetNode()->Find("forward/CameraPos2");
  const bool onVehicle = Game::IsVehicleStage();
  // On a vehicle the fight is looked for 30 further on, at height 3: (0, 1, 10) becomes (0, 3,
  // 40). mSavedPos keeps the point for when no enemy is left.
  mSavedPos = mSceneLookAt = onVehicle ? Vec3(lookAt.x, 3.f, lookAt.z + 30.f) : lookAt;
  // The position must be set before the lines below, which measure their directions from it.
  SetPosition(onVehicle ? kStartOnVehicle : kStartOnFoot);
  GetNode()->LookAt(lookAt);
  // This level direction is the stage's axis, from which MathLookAtEnemyTrans swings the view.
  mLookDirect = GetXDirect(mSavedPos);
  mTempLookAt = mSavedPos + mLookDirect * 10.f;
  mIce = mIsReadyPlay = false;
}

Vec3 CameraManager::GetXDirect(const Vec3& point) const {
  // Height is dropped before normalizing, so the point must not lie straight above or below the
  // rig.
  return Normalize((point - Position()) * Vec3(1.f, 0.f, 1.f));
}

void CameraManager::onMissionStart() {
  mIce = mIsUseTempLook = false;
  mNearlestEnemy = nullptr;
  // Just the destroyed entries go; enemies that arrived before the start stay tracked.
  std::erase(mEnemyDisList, nullptr);
  mAimPos = kZero;
  // The rotation is reset below, so there is no earlier tilt left for the next punch to take back.
  mRecoilDegree = 0.f;
  GetNode()->SetLocalRotation(kNoRotation);
  mSign = Hud().GetSign();
}

void CameraManager::ICE() {
  if (Game::IsVehicleStage()) {
    // Ends the finger's hold as well, so the gun does not go on firing in a frozen view.
    PlayerController::Instance()->MouseDown = false;
    Game::Soldier()->LostHold();
    GetNode()->LookAt(mSceneLookAt);
  }
  mIce = true;
}

void CameraManager::onChangeWeapon(const std::shared_ptr<WeaponProperty>& weapon) {
  mWeaponCamera->fieldOfView = static_cast<float>(weapon->WeaponCamFOV);
}

void CameraManager::onFire() {
  // The shake plays on nodes below the rig, so the rotation that the finger and the aim assist
  // give the rig stays free of it.
  mMainCameAni->Play("MainCam_fire", 0);
  for (const Ref<Animator>& shake : {mMainCameAni, mWeaponCamRootAni}) shake->SetBool("fire", true);
}

void CameraManager::onStopFire() {
  for (const Ref<Animator>& shake : {mMainCameAni, mWeaponCamRootAni}) shake->SetBool("fire", false);
}

void CameraManager::SetPunchViewAngle(float degree) {
  // Applies just the difference to the last tilt: after 2 degrees, a call with 3 adds 1, and a
  // call with 0 takes all 3 back.
  GetNode()->SetLocalEuler(GetNode()->LocalEuler() - kRight * (degree + mRecoilDegree));
  mRecoilDegree = -degree;
}

void CameraManager::onNearCameraMode() {
  mCameraState = CameraState::Far2Near;
  mIsFarMode = mIsUseTempLook = mIsSoftMove = false;
  mSoftBufferFrame = 0;
  if (!mIce) DoFar2Near();
  // Drops a pending switch to FarMode, which would otherwise land in the middle of the near view.
  StopAllRoutines();
  // The first-person weapon appears when the way to the eye is over, not during it.
  After(Seconds(kToNearTime), [this] {
    mWeaponCamera->SetEnabled(true);
    Events().Trigger(EventName::EVENT_NEAR_SHOW);
    mCameraState = CameraState::NearMode;
  });
}

void CameraManager::onFarCameraMode() {
  // A rig already in the far view has no way to go, so its state is left alone.
  if (mCameraState != CameraState::FarMode) mCameraState = CameraState::Near2Far;
  mAssist.StopAim();
  mWeaponCamera->SetEnabled(false);
  mIsFarMode = true;
  MathLookAtEnemyTrans();
  // A pending near timer would switch the weapon camera on again in cover.
  StopAllRoutines();
  After(Seconds(kToFarTime), [this] { mCameraState = CameraState::FarMode; });
}

void CameraManager::DoFar2Near() {
  // Called again in each Far2Near frame, so the view stays on the target while the rig moves.
  // Refilling the frame count there means that the near view begins with the full count still to
  // ease.
  mNearlestEnemy ? LookAtNearEnemy(true, false) : ChooseTarget();
  mSoftBufferFrame = kDartFrames;
}

void CameraManager::onCameraMove(Ref<Node> mover, Ref<Node> point) {
  if (point) mSceneLookAt = point->Position();
  // With a mover the rig follows the point's node from now on; without one it keeps the position
  // just read. A mover without a point ends the following.
  if (mover) mSceneLookAtTrans = point;
}

void CameraManager::onAimTargetBegin() {
  if (mCameraState == CameraState::NearMode) mBlockParam = kTargetFriction;
}

// At 400 dpi a pixel turns the view by 0.3 degrees, so the same finger travel turns it equally on
// different screens. The fixed 0.2 serves screens that report no dpi.
float CameraManager::DegreesPerPixel() { return Screen::Dpi() > 0.f ? kDegreesPerInch / Screen::Dpi() : 0.2f; }

/// Wherever the finger was before, a new hold does not turn the view.
void CameraManager::onReadyRotate() {
  mIsReadyToMove = true;
  if (Game::Soldier() && Game::Soldier()->CanRotateCamera()) mSoftBufferFrame = kDartFrames;
}

void CameraManager::onRotateCamera(Vec2 finger) {
  // The finger is recorded even while turning is forbidden, so the view does not leap once it is
  // allowed again.
  const Vec2 previous = std::exchange(mMoveSaved, finger);
  const Vec2 drag = std::exchange(mIsReadyToMove, false) ? Vec2(0.f) : finger - previous;
  if (!Game::Soldier() || !Game::Soldier()->CanRotateCamera()) return;

  Node& rig = *GetNode();
  if (drag != Vec2(0.f)) {
    const Vec3 before = rig.Euler();
    const Vec2 turn = drag * DegreesPerPixel() * mBlockParam;
    const Quat wanted = FromEuler({before.x - turn.y, before.y + turn.x, 0.f});
    // At 60 frames a second a third of the turn is made: a 30 pixel drag at 0.2 degrees asks for 6
    // and gets 2. The rest is not carried over, as the next drag starts from the rotation reached.
    rig.SetRotation(Lerp(rig.Rotation(), wanted, Time::Delta() * kDartSpeed));
    Events().Trigger(EventName::EVENT_CAMERA_ROTATE_DEGREE_Y, DeltaAngle(before.x, rig.Euler().x));
  }
  // Interpolating between two rotations can leave some roll behind.
  rig.SetEuler(rig.Euler() * Vec3(1.f, 1.f, 0.f));
  Events().Trigger(EventName::EVENT_CAMERA_ROTATE, drag);
}

void CameraManager::OnFrame() {
  if (Game::IsPaused()) return;
  // Runs even when the rig is frozen, so a change of view already begun still finishes its
  // framing.
  FrameView();
  if (mIce) return;

  Node& rig = *GetNode();
  // mAimPos is refreshed by MathCameraPos inside Move, so a call before Move still sees the last
  // value.
  const auto facingSoldier = [&] { return LookRotation(mAimPos + kForward * 0.5f - rig.Position()); };
  switch (mCameraState) {
    case CameraState::Near2Far:
      rig.SetRotation(Lerp(rig.Rotation(), facingSoldier(), Time::Delta() * kDartSpeed));
      mIsSoftMove = false;
      Move(kDartSpeed);
      break;
    case CameraState::Far2Near:
      // Moves first, so that the look at the target is taken from the new place.
      Move(kDartSpeed);
      DoFar2Near();
      break;
    case CameraState::FarMode:
    case CameraState::NearMode:
      mAssist.UpdateAim(rig);
      Move(kGlideSpeed);
      break;
  }
  // In cover this overrides whatever the aim assist did, and comes after Move so that it fits the
  // new position.
  if (mIsFarMode && mCameraState == CameraState::FarMode) rig.SetRotation(facingSoldier());
  const Vec3 at = rig.Position();
  rig.SetPosition({at.x, std::max(at.y, Game::IsVehicleStage() ? kLowestOnVehicle : kLowestOnFoot), at.z});
}

void CameraManager::Move(float speed) {
  // Read before MathCameraPos, which may switch soft movement on; that then counts from the next
  // frame.
  const bool isSoft = mIsSoftMove;
  const bool onVehicle = Game::IsVehicleStage();
  // After the finger lifts, a rig on foot stays where it is in the near view.
  if (isSoft && !onVehicle && mCameraState == CameraState::NearMode) return;

  // A share of 1 puts the rig straight at its goal. That holds once the eased frames are used up,
  // and on a vehicle moving softly before play is ready.
  float share = 1.f;
  if (!isSoft && mSoftBufferFrame > 0) {
    --mSoftBufferFrame;
    share = Time::Delta() * speed;
  } else if (isSoft && (!onVehicle || mIsReadyPlay)) {
    share = std::sin(Time::Delta() * speed);
  }
  SetPosition(Lerp(Position(), MathCameraPos(), share));
}

/// At his eye while he aims; otherwise behind his head, on the line from what the camera looks toward.
Vec3 CameraManager::MathCameraPos() {
  const Player* soldier = Game::Soldier();
  if (!soldier) return Position();
  const PersonState state = soldier->GetPersonState();
  // Compares by the order of the enum, so a state inserted between these two also turns soft
  // movement on.
  if (state >= PersonState::Hide && state <= PersonState::ChangeG) mIsSoftMove = true;
  // Leaves before mAimPos is set, which therefore keeps its last value from cover.
  if ((state == PersonState::OutFire || state == PersonState::Fire) && mPos2) return mPos2->Position();

  Vec3 look = mSceneLookAt;
  if (mIsUseTempLook || mSceneLookAtTrans) {
    look = (mIsUseTempLook ? mTempLookAt : mSceneLookAtTrans->Position()) + kUp * kMarkerHeight;
  }
  mAimPos = soldier->Position() + kUp * kHeadHeight;
  const float distance = Distance(look, soldier->Position());
  // With the soldier at the origin and `look` at (0, 0, 10), the head is at (0, 1.6, 0), the
  // factor is 0.5 and the rig goes to (0, 2.4, -5). If both points coincide there is no line to
  // follow, and the rig stays put.
  return distance > 0.f ? mAimPos + (mAimPos - look) * (kBehindSoldier / distance) : Position();
}

/// The rig looks straight at the soldier, who would hide the fight: from cover the picture is taken over his shoulder.
void CameraManager::FrameView() {
  const float step = Time::Delta() / (mIsFarMode ? kToFarTime : kToNearTime);
  // Progress is kept linear and eased afterwards, so a change of mind half way carries on from
  // there. Its durations match the timers of the two modes. At share 0 the shoulder has no offset,
  // which leaves the cameras at the rig, and thus at the eye.
  mFarFraming = MoveTowards(mFarFraming, mIsFarMode ? 1.f : 0.f, step);
  const float share = Ease(Easing::OutQuad, mFarFraming);
  mShoulder->SetLocalPose(mShoulderPosition * share, Slerp(kNoRotation, mShoulderRotation, share), kOne);
}

void CameraManager::OnLateFrame() {
  if (Game::IsPaused() || !mSign) return;
  if (!mNearlestEnemy || !mIsReadyPlay) return mSign->SetActive(false);
  Ref<Node> anchor = mNearlestEnemy->FindDescendant("sign");
  // The target may be a part of an enemy, with the marker's anchor elsewhere under its parent.
  // Without an anchor, the marker floats one unit above the target.
  if (!anchor && mNearlestEnemy->Parent()) anchor = mNearlestEnemy->Parent()->FindDescendant("sign");
  const Vec3 onScreen = mMainCamera->WorldToScreenPoint(anchor ? anchor->Position() : mNearlestEnemy->Position() + kUp);
  // A point behind the camera projects onto the screen too, so depth decides whether the marker
  // shows.
  mSign->SetActive(onScreen.z > 0.f);
  mSign->SetPosition(Canvas::ScreenToWorld(onScreen));
}

}  // namespace kestrow
