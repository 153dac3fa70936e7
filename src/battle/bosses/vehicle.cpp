/*
 * Runs an enemy vehicle from its delayed start through its drives to its wreck. DelayStart keeps
 * it switched off until its AI starts; then MoveTo sets a drive that OnFrame follows, and without
 * a drive it gives way to others. It can end in two ways: Dead, which takes the passengers with
 * it, or OnPersonDead, once no passenger is left alive. Both go through DeadHide and
 * Disintegration, and the flags mIsDead, mIsAbandoned and mIsBoom keep each step from running
 * twice.
 */
#include "battle/bosses/vehicle.h"

#include <algorithm>

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/session/actors/engine_sounds.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/auto_rotate.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage/road/wheel.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// This name does two jobs: it picks the wheels out of the children, and it marks a struck collider
// as the weak spot.
constexpr const char* kWheel = "lun";
constexpr float kArmourShare = 0.5f;
constexpr float kBrokenBelow = 0.25f;
constexpr float kStartRetry = 0.2f;
constexpr float kBaseSpeed = 3.5f;
constexpr float kArrivalDistance = 0.6f;
constexpr float kWidth = 2.7f, kLength = 5.8f;
/// Of two that overlap the farther pulls ahead, but not out of the reach of bullets.
constexpr float kGiveWaySpeed = 6, kFarthest = 25;
constexpr float kWreckLife = 5, kFireLife = 3;
/// How far the wreck's fire moves out of the soldier's way in a frame.
constexpr float kFireDrift = 0.5f;

}  // namespace

void Vehicle::Initialize() {
  Type = EHumanType::vehicle;
  IsVehicle = true;
  mAnimator = GetComponent<Animator>();
  mAgent = GetComponent<NavAgent>();
  // The agent moves the vehicle but leaves its rotation alone.
  if (mAgent) mAgent->updateRotation = false;
  mWheels = GetNode()->Children();
  std::erase_if(mWheels, [](const Ref<Node>& child) { return child->Name() != kWheel; });
}

void Vehicle::OnStart() {
  GetNode()->SetName(ai->GetVehicleData().vehicleName);
  const auto armour = MachineParts::ArmourOf(*GetNode());
  // The share is worked out inside the loop, so with no armour HpOfEach is never asked to split
  // health among zero parts.
  for (const auto& part : armour) part->SetInVehicle(*this, MachineParts::HpOfEach(MaxHp, kArmourShare, armour.size()));
  Trigger("idle");
  SetRunning(false);
  StartRoutine(DelayStart());
}

// The first try comes after 0.2 seconds, then one every 0.2 seconds for as long as the freeze
// lasts or the AI refuses to start. During a freeze AIStart isn't even called. Death is checked
// after every wait, since the vehicle can be destroyed before it has started.
Routine Vehicle::DelayStart() {
  do {
    co_await Seconds(kStartRetry);
    if (mIsDead) co_return;
  } while (Player::ICE || !ai->AIStart());
  if (!CanFight()) co_return;
  SetRunning(true);
  PlayEngine(NpcSoundType::Idle);
}

void Vehicle::SetRunning(bool running) {
  if (mAnimator) mAnimator->SetEnabled(running);
  MachineParts::Show(GetNode(), "smoke", running);
  for (const Ref<Node>& wheel : mWheels) {
    if (!wheel) continue;
    if (const auto tracks = wheel->GetComponent<Wheel>()) tracks->SetEnabled(running);
    if (const auto spin = wheel->GetComponent<RotatingProp>()) spin->SetEnabled(running);
  }
}

void Vehicle::PlayEngine(NpcSoundType sound) {
  const MainVehicle* transport = Game::Stage() ? Game::Stage()->ShelterManager->GetMainVehicle() : nullptr;
  const bool isAfloat = transport && transport->Type == MainVehicleType::Boat;
  NpcSoundUtil::PlaySound(*this, sound, isAfloat ? NpcVecicleType::Boat : NpcVecicleType::Vehicle);
}

void Vehicle::Trigger(std::string_view name) const {
  if (mAnimator) mAnimator->SetTrigger(name);
}

void Vehicle::WorkDoors(std::string_view trigger) const {
  if (ai->Type() != "armored" || !mAnimator) return;
  // With two gunners one order may come twice; left set, it would undo the next.
  for (const char* order : {"doorO", "doorC"}) mAnimator->ResetTrigger(order);
  Trigger(trigger);
}

NavPathStatus Vehicle::CanGoTo(Vec3 target) const {
  return mAgent && mAgent->IsOnNavMesh() ? mAgent->CalculatePath(target) : NavPathStatus::Invalid;
}

// A new order replaces the current drive, whose `arrived` is then never called.
void Vehicle::MoveTo(Vec3 target, Action arrived) {
  if (!mAgent || !CanFight()) return;
  mDrive = Drive{target, arrived};
  mAgent->speed = kBaseSpeed * mRunSpeed;
  StartRun();
}

void Vehicle::StartRun() {
  // The destination is set even when the path is incomplete. mHasPath then stays false, and
  // UpdateDrive comes back here each frame until a complete path is found; arrival isn't checked
  // before that.
  mHasPath = CanGoTo(mDrive->target) == NavPathStatus::Complete;
  mAgent->SetStopped(false);
  mAgent->SetDestination(mDrive->target);
  if (!mHasPath) Log::Info("{}： 路径断了 {}", GetNode()->Name(), PointText(mDrive->target));
}

void Vehicle::UpdateDrive() {
  if (!mHasPath) return StartRun();
  if (Distance(Position(), mDrive->target) > kArrivalDistance) return;
  mAgent->SetStopped(true);
  // The drive is cleared before the callback runs, so `arrived` may call MoveTo at once without
  // its new drive being wiped.
  std::exchange(mDrive, std::nullopt)->arrived();
}

// Below 1 the two overlap on both axes. At 2 across and 3 along, the ratios are 0.74 and 0.52, so
// the result is 0.74 and they overlap; at 3 across it is 1.11 and they are clear. Height is
// ignored.
float Vehicle::RoomBetween(Vec3 a, Vec3 b) {
  return std::max(std::abs(a.x - b.x) / kWidth, std::abs(a.z - b.z) / kLength);
}

void Vehicle::GiveWay() {
  const Vec3 position = Position();
  if (!CanFight() || position.z > kFarthest) return;
  bool isInTheWay = false;
  GameLevel->ForEachActor<Vehicle>([&](const Vehicle& other) {
    // Only a vehicle with a strictly smaller z counts, so this one never finds itself, and of an
    // overlapping pair just the farther one moves.
    isInTheWay = isInTheWay ||
                 (other.CanFight() && other.Position().z < position.z && RoomBetween(other.Position(), position) < 1);
  });
  if (isInTheWay) SetPosition(position + kForward * (kGiveWaySpeed * Time::Delta()));
}

void Vehicle::OnFrame() {
  if (Game::IsPaused()) return;
  mDrive ? UpdateDrive() : GiveWay();
  if (mBoomEffect && mBoomEffect->IsActive() && mBoomEffect->Position().z > 0) {
    const Vec3 position = mBoomEffect->Position();
    // The side of x = 0 on which the fire stands decides the sign, and exactly 0 counts as the
    // negative side.
    mBoomEffect->SetPosition(position + mBoomEffect->Right() * (position.x > 0 ? kFireDrift : -kFireDrift));
  }
}

// Returns whether the vehicle is dead after the strike; one that is already dead returns true
// without reporting damage. Wheels count as the head, and every hurt type but boomType is weighed
// as the default.
bool Vehicle::BeHitted(const Strike& strike) {
  if (IsDead()) return true;
  MachineParts::Flash(*this, strike);
  const bool isWeakSpot = strike.collider && strike.collider->GetNode()->Name() == kWheel;
  const Blow blow = Weigh(strike, strike.type == EHurtType::boomType ? strike.type : EHurtType::defaultType,
                          {.isHeadshot = isWeakSpot,
                           .crossCent = strike.crossCent,
                           .part = isWeakSpot ? BodyType::Head : BodyType::Body,
                           .isDrone = strike.isDrone});
  strike.onDamage(blow.result.Damage);

  const Ref<Node> damage = GetNode()->Find("broken");
  // With a MaxHp of 400 the damage shows below 100, and not at exactly 100. This check and the one
  // for a kill read CurHp before Suffer is given the blow, so keep that order.
  if (damage && static_cast<float>(CurHp) < kBrokenBelow * static_cast<float>(MaxHp)) damage->SetActive(true);
  const bool kills = blow.result.Damage >= CurHp;
  if (kills) Confirm(isWeakSpot ? Confirmation::HeadKill : Confirmation::Kill);
  Suffer(strike, blow);
  return kills;
}

void Vehicle::Dead() {
  if (mIsDead) return;
  GetNode()->SendMessage("OnDead");
  // Set before the passengers are killed, so that OnPersonDead returns early and doesn't begin the
  // abandoned ending as well.
  mIsDead = true;
  if (mAnimator) mAnimator->SetEnabled(false);
  PlayEngine(NpcSoundType::Crash);

  for (const Ref<Enemy>& passenger : GetNode()->GetComponentsInChildren<Enemy>()) {
    const Ref<Node> body = passenger->GetBody();
    // Each passenger is struck with the direction and sounds of the last bullet before Dead is
    // called on him; without a body the strike has no collider.
    passenger->BeHitted({.owner = Game::Soldier(),
                         .collider = body ? body->GetComponent<Collider>() : nullptr,
                         .forward = mLastBulletForward,
                         .sounds = mLastSounds});
    passenger->Dead();
    passenger->StopAI();
    RaiseKill();
  }
  DeadHide();
  Disintegration();
  After(Seconds(kWreckLife), {this, &Vehicle::Destroy});
}

void Vehicle::OnPersonDead() {
  const auto passengers = GetNode()->GetComponentsInChildren<Enemy>();
  // The test also holds for an empty list, so a vehicle without passengers counts as abandoned
  // when this is called.
  if (mIsDead || !std::ranges::all_of(passengers, [](const Ref<Enemy>& passenger) { return passenger->IsDead(); }))
    return;
  if (std::exchange(mIsAbandoned, true)) return;
  DeadHide();
  Trigger("dead");
  // mIsDead stays false on this path, so Dead can still come while the clip plays; whichever
  // reaches Disintegration first breaks the vehicle up.
  After(Seconds(Utils::GetAniTime(mAnimator, "Death")), {this, &Vehicle::Disintegration});
}

void Vehicle::DeadHide() {
  for (const char* trail : {"smoke", "WaterCirclesL", "WaterCirclesR"}) MachineParts::Show(GetNode(), trail, false);
  // The drive must go along with the agent, or OnFrame would go on steering an agent that is
  // switched off. Its `arrived` is dropped uncalled.
  mDrive.reset();
  if (mAgent) mAgent->SetEnabled(false);
}

void Vehicle::Disintegration() {
  if (std::exchange(mIsBoom, true)) return;
  const Ref<Node> node = GetNode();
  const Ref<Node> hull = MachineParts::HullOf(*node);
  // After Dead the crash sound has just begun and is left to play; only an abandoned vehicle frees
  // its sound here.
  if (!mIsDead) FreeSound();
  SetRunning(false);
  if (const Ref<Node> volume = node->Find("AimBody")) volume->SetActive(false);

  MachineParts::Char(*hull);
  Utils::CheckBindGround(node, true);
  for (const auto& part : MachineParts::ArmourOf(*node)) part->Dead();
  MachineParts::Burst(hull->Children());
  for (const Ref<Node>& wheel : mWheels) Utils::CheckBindGround(wheel, true);

  BattleSounds::PlayExplosion(Position());
  // PlaceOnGround returns a function, which is applied to the fire at once. The fire's node is
  // kept so that OnFrame can move it aside.
  const auto kindle = [this, hull](Ref<EffectBase> fire) {
    PlaceOnGround(hull->Position())(fire);
    mBoomEffect = fire->GetNode();
  };
  CarDieEffectCacheCache::Instance().Spawn(nullptr, kFireLife, {this, kindle});
}

}  // namespace kestrow
