// The soldier's poses, his way into cover, rising and ducking, and his fall.

#include "battle/session/player/person_control.h"

#include <array>

#include "base/random.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/session/player/player_controller.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/guns/weapon_com.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// His place is this far to the left of the middle of his cover, and this far behind it.
constexpr float kBesideCover = 0.25f;
constexpr float kBehindCover = 0.5f;
// A local position, used on vehicle stages, with no step back from the cover.
const Vec3 kPlaceOnDeck{-kBesideCover, 0.f, 0.f};

constexpr float kWalkGrowth = 0.1f;
constexpr float kWalkShortBy = 2.f;
constexpr float kSlideWithin = 5.f;
/// The slide's pull grows to the whole way in this time, and ends within this squared distance.
constexpr float kSlidePullTime = 10.f;
// About 0.45 units, the square root of 0.2.
constexpr float kSlideEnd = 0.2f;
constexpr float kSlideAnimationSpeed = 1.6f;
constexpr int kFramesPerSlideDust = 6;
/// How hard he is held to his place, as a share of the way in a second.
constexpr float kPinToCover = 10.f;
constexpr float kPinToDeck = 100.f;
constexpr float kDuckTime = 0.333f;
constexpr float kRaiseAfterChange = 0.15f;
constexpr float kFireNoticeAfter = 5.f;
constexpr float kLowMagazine = 0.3f;
constexpr float kDeathTimeScale = 0.2f;
constexpr float kDeathTime = 0.5f;

}  // namespace

PersonControl::PersonControl() : mWeapon(std::make_unique<WeaponCom>()) {}
PersonControl::~PersonControl() = default;

void PersonControl::Init(Player& player) {
  const Node& node = *GetNode();
  mPlayer = &player;
  mAnimator = node.GetComponent<Animator>();
  mRightHand = node.Find(rightHandBone);
  mHead = node.Find(headPath);
  mWeapon->SetHand(mRightHand, node.Find(backBone1));
  mMeshes = GetNode()->GetComponentsInChildren<ModelRenderer>();
  mState = PersonState::PersonStart;
  Events().Register(EventName::EVENT_MISSION_VEHICLE_READY, {this, &PersonControl::onReadyPlay});
}

void PersonControl::Uninit() {
  ListenToHolds(false);
  Events().Unregister(EventName::EVENT_MISSION_VEHICLE_READY, {this, &PersonControl::onReadyPlay});
}

// Runs the current state's work for the frame. Fire sets the aiming pose again each time and then,
// like Hide and OutFire, holds him to his place. ChangeG waits out the ducking time that
// onStopFire set before it rests him. States without a case stand still here.
void PersonControl::OnLateFrame() {
  if (Game::IsPaused()) return;
  PlaceLeftHand();
  switch (mState) {
    case PersonState::Walk2HidPos: return WalkToCover();
    case PersonState::Clip: return SlideIntoCover();
    case PersonState::Fire: SetPose(Pose::Aim); [[fallthrough]];
    case PersonState::Hide:
    case PersonState::OutFire: return FreshRotaInFire();
    case PersonState::ChangeG:
      if ((mDelayHideTime -= Time::Delta()) < 0.f) StayHide();
      return;
    case PersonState::GotoFinishPoint: return RunToFinishPoint();
    case PersonState::GotoSlotMachine: return RunToSlotMachine();
    default: return;
  }
}

void PersonControl::OnMessage(const Message& message) {
  // Accepted only from OutFire, so a message that comes after he has ducked cannot put him back
  // into firing.
  if (message.name == "FireState" && mState == PersonState::OutFire) mState = PersonState::Fire;
}

void PersonControl::SetPose(Pose pose) {
  mPose = pose;
  mAnimator->SetInteger("stateD", static_cast<int>(pose));
}

void PersonControl::SetUpperBodyReloading(bool reloading) { mAnimator->SetInteger("stateU", reloading ? 3 : 1); }

void PersonControl::SetCarryPose(Pose light, Pose heavy) {
  const auto& weapon = mWeapon->PropertyOfModel(mWeapon->ModelIndexOf(mWeaponIndex));
  const bool isHeavy = weapon && weapon->WeaponType == WeaponType::MachineGun;
  SetPose(isHeavy ? heavy : light);
  // The tilt is for a machine gun held in the right hand; a model that hangs elsewhere keeps its
  // own angle.
  if (const Ref<Node> model = mWeapon->GetWeapon(mWeaponIndex); isHeavy && model && model->Parent() == mRightHand) {
    model->SetLocalEuler({-10.f, 0.f, 0.f});
  }
}

/// Ends whatever he was doing with his hands; it leaves him standing when he is aiming.
void PersonControl::RestPose() {
  mAnimator->SetSpeed(1.f);
  SetUpperBodyReloading(false);
  if (!IsAiming()) CrouchPose();
}

void PersonControl::ShowThird(bool isShow) {
  for (const Ref<ModelRenderer>& mesh : mMeshes) mesh->SetEnabled(isShow);
  isShow ? mWeapon->ShowThird() : mWeapon->HideThird();
}

// OutFire counts by itself because BeHitted replaces the aiming pose without changing the state.
bool PersonControl::CanRotateCamera() const {
  const NearWeaponCom* weapon = GetNearWeaponCom(mWeaponIndex);
  if (mState == PersonState::Dead || !weapon || IsWeaponReloading()) return false;
  return mPose == Pose::Aim || mPose == Pose::Reload || mState == PersonState::OutFire;
}

Vec3 PersonControl::GetBodyPos() const { return mHead->Position() + kUp * 0.1f; }
Vec3 PersonControl::GetHeadPos() const { return mHead->Position() + kUp * 0.2f; }

Vec3 PersonControl::GetShelterPos() const {
  constexpr std::array kAlongCover{-0.8f, -0.265f, 0.265f, 0.8f};
  if (!mStand) return kZero;
  const float x = kAlongCover[static_cast<size_t>(SharedRandom().Range(0, static_cast<int>(kAlongCover.size())))];
  return mStand->Position() + Vec3(x, Game::IsVehicleStage() ? 0.1f : 0.8f, 0.f);
}

void PersonControl::OnGotoNextStage() {
  mIsWin = false;
  LoadStandPos();
  CancelThrow();
  // Set before RestPose, which leaves the pose alone while the state still says he is aiming.
  mState = PersonState::PersonStart;
  RestPose();
  RunPose();
  SetFull();
  mMoveDis = 0.f;
  if (mNav) mNav->SetEnabled(false);
}

void PersonControl::LoadStandPos() { mStand = Game::Stage()->ShelterManager->GetPlayerShelter(); }

void PersonControl::Stop() {
  if (Game::IsVehicleStage()) {
    CrouchPose();
    FreshRotaInFire();
  } else {
    SetPose(Pose::Stand);
  }
  mState = PersonState::PersonInit;
}

void PersonControl::StartRun() {
  mState = PersonState::Walk2HidPos;
  if (!Game::IsVehicleStage()) RunPose();
  // Zero or less when he starts within 2 units of the cover. WalkToCover then skips the walking
  // step, and being within 5 units, begins the slide in its first frame.
  mFirstDis = mStand ? Distance(GetNode()->Position(), mStand->Position()) - kWalkShortBy : 0.f;
  if (mIntensifyObj) mIntensifyObj->Destroy();
}

Vec3 PersonControl::CoverSpot() const { return mStand->Position() - mStand->Right() * kBesideCover; }

void PersonControl::WalkToCover() {
  Node& node = *GetNode();
  // Without a cover the slide has no goal either, so SlideIntoCover goes straight on to ReadyPlay.
  if (!mStand) {
    mState = PersonState::Clip;
    return;
  }
  mMoveDis += Time::Delta() * kWalkGrowth;
  // On a vehicle he is put in place at once but does not take holds yet; onReadyPlay does that
  // when the vehicle reports ready.
  if (Game::IsVehicleStage()) {
    node.SetLocalPosition(kPlaceOnDeck);
    CrouchPose();
    mState = PersonState::Hide;
    return RestartFireNotice();
  }
  // The share of the remaining way grows with time, so he speeds up. Starting 12 units off gives a
  // divisor of 10; after 2 seconds mMoveDis is 0.2 and a frame covers 2% of what is left.
  if (mFirstDis > 0.f) node.SetPosition(Lerp(node.Position(), CoverSpot(), mMoveDis / mFirstDis));
  if (Distance(node.Position(), CoverSpot()) >= kSlideWithin) return;
  mSlideTime = 0.f;
  SetPose(Pose::Slide);
  mState = PersonState::Clip;
  mAnimator->SetSpeed(kSlideAnimationSpeed);
  RestartFireNotice();
}

void PersonControl::SlideIntoCover() {
  Node& node = *GetNode();
  if (++mSlideFrames % kFramesPerSlideDust == 0) StepEffectCache::Instance().Spawn(nullptr, PlaceAt(node.Position()));
  if (mStand) {
    mSlideTime += Time::Delta();
    // Again a growing share of the remaining way: half a second into the slide, a frame covers 5%
    // of it.
    node.SetPosition(Lerp(node.Position(), CoverSpot(), mSlideTime / kSlidePullTime));
    if (SqrLength(node.Position() - CoverSpot()) >= kSlideEnd) return;
  }
  ReadyPlay();
}

// Pulls him back to his place against any drift. Behind cover a frame of 0.02 seconds closes 20%
// of the gap; on a vehicle, 0.01 seconds already asks for the whole of it. The goal lies half a
// unit behind the spot where the slide ended, so he settles backwards after arriving.
void PersonControl::FreshRotaInFire() {
  if (!mStand) return;
  Node& node = *GetNode();
  if (Game::IsVehicleStage()) {
    node.SetLocalPosition(Lerp(node.LocalPosition(), kPlaceOnDeck, Time::Delta() * kPinToDeck));
  } else {
    const Vec3 place = CoverSpot() - mStand->Forward() * kBehindCover;
    node.SetPosition(Lerp(node.Position(), place, Time::Delta() * kPinToCover));
  }
}

void PersonControl::onReadyPlay() {
  // Listening already means that he is in play, so a repeated event changes nothing. A dead
  // soldier is left to Revive, which calls ReadyPlay itself.
  if (Game::IsVehicleStage() && !mIsListening && !mIsWin && mState != PersonState::Dead) ReadyPlay();
}

void PersonControl::ReadyPlay() {
  ListenToHolds(true);
  StayHide();
  Events().Trigger(EventName::EVENT_READY_MISSION);
  BuffEventCenter::Trigger(BuffEvent::EVENT_ENTER_EXIT_SHELTER, true);
  mWeapon->SelectCurrentWeapon(mWeaponIndex, true, false);
}

void PersonControl::ListenToHolds(bool listen) {
  // Repeated calls with the same value do nothing, so handlers are never registered twice and
  // Uninit may call this at any time.
  if (std::exchange(mIsListening, listen) == listen) return;
  const EventTable holds{{EventName::EVENT_C_IN_HOLD, {this, &PersonControl::onReadyFire}},
                         {EventName::EVENT_C_OUT_HOLD, {this, &PersonControl::onStopFire}}};
  listen ? Events().Register(holds) : Events().Unregister(holds);
}

void PersonControl::StayHide() {
  mState = PersonState::Hide;
  // A running reload goes on in cover; RestPose would cut its upper-body animation short.
  if (!mReload) RestPose();
}

void PersonControl::onReadyFire() {
  if (mState == PersonState::Dead || IsWeaponReloading()) return;
  StopFireNotice();
  Hud().ShowOrHideReloadNotice(false);
  BuffEventCenter::Trigger(BuffEvent::EVENT_ENTER_EXIT_SHELTER, false);
  Events().Trigger(EventName::EVENT_WEAPON_RELOAD_END);
  mState = PersonState::OutFire;
  Events().Trigger(EventName::EVENT_N_CAMERA);
  GetNode()->SetLocalRotation(kNoRotation);
  RaiseWeapon();
}

void PersonControl::RaiseWeapon() {
  SetPose(Pose::Aim);
  // Drops a raise still waiting from an earlier press, so that only one is pending. StopFire does
  // the same when the finger lifts early.
  StopRoutine(mDelayFire);
  // Waits out a weapon change: with the end at 10.4 and the time now 10.0, he raises the weapon
  // after 0.55 seconds.
  const float delay = IsChangingWeapon() ? mChangeEndTime - Time::Now() + kRaiseAfterChange : 0.f;
  mDelayFire = After(Seconds(delay), [this] {
    ChangeNearWeapon();
    mWeapon->SelectCurrentWeapon(mWeaponIndex, true, false);
    WeaponInHand().CanFire();
  });
}

void PersonControl::onStopFire() {
  if (!IsAiming()) return StopFire();
  BuffEventCenter::Trigger(BuffEvent::EVENT_ENTER_EXIT_SHELTER, true);
  mState = PersonState::InFire;
  if (mReload) {
    SetUpperBodyReloading(true);
    SetPose(Pose::Reload);
  } else {
    CrouchPose();
  }
  mDelayHideTime = kDuckTime;
  StopFire();
  // Must follow StopFire, which sets the state to Hide. During a change the state becomes ChangeG
  // instead, and no automatic reload is begun.
  if (IsChangingWeapon()) {
    mState = PersonState::ChangeG;
  } else {
    AutoReload();
  }
}

void PersonControl::StopFire() {
  StopRoutine(mDelayFire);
  // Asks the player and not mState, so Dead relies on the player already counting as dead;
  // otherwise this would turn the fallen soldier's state back to Hide.
  if (!mPlayer->IsDead()) mState = PersonState::Hide;
  mWeapon->SelectCurrentWeapon(mWeaponIndex, true, false);
  RestartFireNotice();
  const NearWeaponCom& weapon = WeaponInHand();
  // With a magazine of 30, 8 rounds left count as low and 10 do not.
  const bool isLow =
      static_cast<float>(weapon.GetCapacity()) < kLowMagazine * static_cast<float>(weapon.GetMaxCapacity());
  if (isLow && !mIsWin && !mReload) Hud().ShowOrHideReloadNotice(true);
  Events().Trigger(EventName::EVENT_F_CAMERA);
  PutNearWeaponAway();
  Events().Trigger(EventName::EVENT_STOP_FIRE);
}

void PersonControl::LostHold() {
  // Read before the handles are cleared below. Flinch counts as busy because StopAllRoutines also
  // stops the routine that would have ended it.
  const bool wasBusy = mReload || mChange || mThrow || mPose == Pose::Flinch;
  CancelThrow();
  StopAllRoutines();
  // IsChangingWeapon and StayHide take a set handle to mean that the action still runs, so a
  // stopped one must not stay behind.
  mReload = mChange = nullptr;
  for (const Ref<NearWeaponCom>& weapon : mNearWeapons) {
    if (weapon) weapon->StopReload();
  }
  if (wasBusy) RestPose();

  PutNearWeaponAway();
  mWeapon->SelectCurrentWeapon(mWeaponIndex, true, false);
  Hud().ChangeSelectWeapon(mWeaponIndex, true);
  Events().Trigger(EventName::EVENT_F_CAMERA);
  Hud().HideReload();
  // While holds are listened to, this reaches onStopFire, which ducks him if he was aiming and
  // restarts the fire notice.
  Events().Trigger(EventName::EVENT_C_OUT_HOLD);
  PlayerController::Instance()->InHold = false;
}

void PersonControl::RestartFireNotice() {
  StopRoutine(mFireNotice);
  if (mState != PersonState::Dead)
    mFireNotice = After(Seconds(kFireNoticeAfter), [] { Hud().ShowOrHideFireNotice(true); });
}

void PersonControl::StopFireNotice() {
  StopRoutine(mFireNotice);
  Hud().ShowOrHideFireNotice(false);
}

void PersonControl::BeHitted() {
  SetPose(Pose::Flinch);
  // Ducks him only if the flinch is still showing. A pose set in the meantime, such as the Aim
  // that OnLateFrame sets in Fire, is kept.
  After(NextFrame(), [this] {
    if (mPose == Pose::Flinch) CrouchPose();
  });
}

void PersonControl::Dead(Action onPlayed) {
  // A second call while he is dead returns here, so `onPlayed` is not scheduled twice for one
  // fall.
  if (std::exchange(mState, PersonState::Dead) == PersonState::Dead) return;
  StopFireNotice();
  StopFire();
  LostHold();
  SetPose(Pose::Neutral);
  mAnimator->SetTrigger("die");
  Time::SetScale(kDeathTimeScale);
  // On the soldier, so that nothing which takes the hold away can break the death off.
  mPlayer->After(Seconds(kDeathTime), [onPlayed] {
    Time::SetScale(1.f);
    Game::Stage()->Pause();
    onPlayed();
  });
}

void PersonControl::Revive() {
  Game::Stage()->Continue();
  ShowThird(true);
  LoadStandPos();
  // He may have fallen before he reached his cover.
  mIsListening ? StayHide() : ReadyPlay();
  // Comes after the holds are registered, so his own onStopFire hears it and resets the camera,
  // the weapon and the fire notice.
  Events().Trigger(EventName::EVENT_C_OUT_HOLD);
}

}  // namespace kestrow
