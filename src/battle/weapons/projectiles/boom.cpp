/*
 * Runs a grenade from the hand through its flight to the explosion. CreateBoom loads and hands
 * over the actor, StartThrow launches it, and OnFixedStep moves it until a contact makes it
 * bounce, land or burst. A landed one burns a fuse that can be paused, and the player may tap it
 * to throw it back. Timer, hit and contact all end in BoomOK, which mIsBoomOK lets through once.
 * Enemy grenades are also kept in a shared list, so that all can be stopped together.
 */
#include "battle/weapons/projectiles/boom.h"

#include <algorithm>

#include "base/random.h"
#include "battle/enemies/enemy.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/projectiles/blast.h"
#include "core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/ribbons.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kBlastRadius = 4.f;
constexpr float kEffectLife = 3.f;
/// Where an exploded grenade waits, and for how long, until it is destroyed.
const Vec3 kOutOfSight{0.f, 0.f, 10000.f};
constexpr float kRemovalDelay = 2.f;

constexpr float kRestingHeight = 0.1f;
/// For this long after the throw it touches nothing, so that it clears its thrower.
constexpr float kClearingTime = 0.3f;
constexpr float kContactRadius = 0.2f;
/// A touch below this height is a landing.
constexpr float kLandingHeight = 2.f;

constexpr float kHitRadius = 0.5f;
/// Nearer to the soldier than this, the camera lets go of it.
constexpr float kAnnounceDistance = 4.f;

struct Grenades {
  int made = 0;
  std::vector<Ref<Boom>> ofEnemies;
};

// Each access first drops the references that have become null, so callers get a list without
// destroyed grenades.
std::vector<Ref<Boom>>& AllEnemyBoom() {
  std::erase(Service<Grenades>().ofEnemies, nullptr);
  return Service<Grenades>().ofEnemies;
}

/// A grenade that is thrown back stays its enemy's, but it is the soldier who holds it.
Ref<Node> HandThatHolds(const Ref<Human>& owner, bool isBelong2Player) {
  if (const Ref<Enemy> enemy = owner.As<Enemy>(); enemy && !isBelong2Player) return enemy->GetBoomHand();
  return owner && Game::Soldier() ? Game::Soldier()->GetBoomHand() : nullptr;
}

}  // namespace

// The grenade is handed over through `created`, which is not called if the model fails to load or
// the stage has gone by then. `spicalRes` counts only for an enemy's grenade and only from two
// characters up.
void Boom::CreateBoom(Ref<Human> owner, bool isBelong2Player, Vec3 pos, Delegate<void(Boom&)> created,
                      const std::string& spicalRes) {
  const Quat rotation = owner ? owner->Rotation() : kNoRotation;
  const std::string address = isBelong2Player         ? "r:weapon/shoulei_01"
                              : spicalRes.size() >= 2 ? spicalRes
                                                      : "r:weapon/shoulei_02";
  ObjCache::Load(address, [=](std::shared_ptr<Template> model) {
    if (!model || !Game::Stage()) return;
    const Ref<Node> node = model->Instantiate(pos, rotation);
    const Ref<Boom> grenade = Game::Level().CreateActor<Boom>(owner.Get(), false, node.Get());
    // The name matters: TouchesSomething passes over nodes with "shoulei" in theirs, so grenades
    // do not set each other off by touch.
    node->SetName("shoulei_" + std::to_string(++Service<Grenades>().made));
    grenade->Instigator = owner;
    grenade->mIsPlayerShooted = isBelong2Player;
    grenade->TakeInHand();
    // HasEnemyThrower reads Instigator, so this has to come after it is set.
    if (grenade->HasEnemyThrower()) AllEnemyBoom().push_back(grenade);
    created(*grenade);
  });
}

void Boom::StopAllBoom() {
  Log::Info("StopAllBoom {}", AllEnemyBoom().size());
  for (const Ref<Boom>& grenade : AllEnemyBoom()) grenade->SetBoomStop();
}

void Boom::SetAllBoomGoOn() {
  Log::Info("SetAllBoomGoOn {}", AllEnemyBoom().size());
  // The loop walks a copy, so the shared list may change while the grenades go on.
  for (const Ref<Boom>& grenade : std::vector(AllEnemyBoom())) {
    if (grenade) grenade->SetBoomGoOn();
  }
}

EventTable Boom::Handlers() {
  return {{EventName::EVENT_MISSION_GOTO_SLOT_MACHINE, {this, &Boom::OnStageOver}},
          {EventName::EVENT_MISSION_GOTO_FINISH_POINT, {this, &Boom::OnStageOver}}};
}

void Boom::Initialize() { Events().Register(Handlers()); }

void Boom::OnDestroy() {
  // Marks it as spent, so that a late tap or hit does nothing.
  mIsBoomOK = true;
  EndFollowBoom();
  Events().Unregister(Handlers());
}

// The grenade goes without a blast, but the camera has to be released first.
void Boom::OnStageOver() {
  EndAnnouncing();
  Destroy();
}

bool Boom::HasEnemyThrower() const { return Instigator && !Instigator->IsPlayer; }

void Boom::TakeInHand() {
  ShowTrail(false);
  if (const Ref<Node> hand = HandThatHolds(Instigator, mIsPlayerShooted)) {
    GetNode()->SetParent(hand);
    GetNode()->SetLocalPose(kZero, kNoRotation, GetNode()->LocalScale());
  }
}

void Boom::ShowTrail(bool show) {
  if (const auto trail = GetNode()->GetComponentInChildren<TrailRenderer>()) trail->SetEnabled(show);
}

// Serves the first throw and also the bounce in OnContact, so it must cope with a grenade that is
// already in flight and already shootable.
void Boom::StartThrow(const BoomThrow& how) {
  if (HasEnemyThrower()) MakeShootable(how.isHaveNotice);
  mParabola.Launch(how.fromPos, how.targetPos, how.flyTime, how.ySpeed);
  mJumpNum = how.jumpNum;
  mSplitNum = how.splitNum;
  mIsThrow = true;

  Vec3 tumble;
  for (int axis = 0; axis < 3; ++axis) tumble[axis] = static_cast<float>(SharedRandom().Range(0, 10));
  GetNode()->SetParent(nullptr);
  SetPosRot(how.fromPos, Rotation() * FromEuler(tumble));
  ShowTrail(true);
}

void Boom::MakeShootable(bool withSign) {
  // Set before the early return, so that a bounce announces the grenade again even though its
  // colliders and sign are kept.
  mIsAim = true;
  Node& node = *GetNode();
  if (node.GetComponent<SphereCollider>()) return;
  // Two spheres with separate jobs: the wide one on the grenade itself is for aiming, the small
  // one on its second child for hits.
  node.SetLayer(BattleLayers::AimBody);
  node.AddComponent<SphereCollider>()->radius = kOrdnanceAimRadius;
  node.Child(1)->SetLayer(BattleLayers::Enemy);
  node.Child(1)->GetComponent<SphereCollider>()->radius = kHitRadius;
  if (withSign) AttachWarningSign(&node);
}

void Boom::OnFixedStep() {
  if (!mIsThrow) return;
  Vec3 position = mParabola.Advance(Time::kFixedStep);
  if (position.y < 0.f) position.y = kRestingHeight;
  // Adds a turn of one degree about each axis at every step.
  SetPosRot(position, Rotation() * FromEuler(kOne));
  if (mParabola.GetFlyTime() > kClearingTime && TouchesSomething()) OnContact();
  // The contact above may have burst or destroyed the grenade, so it is checked again here.
  if (mIsAim && !IsRetired()) Announce();
}

bool Boom::TouchesSomething() const {
  // Leaving out AimBody keeps the grenade from touching its own aiming sphere.
  const LayerMask solids = ~(LayerMask::Only(BattleLayers::AimBody) | LayerMask::Only(BattleLayers::Bullet));
  return std::ranges::any_of(Physics::OverlapSphere(Position(), kContactRadius, solids),
                             [&](const Ref<Collider>& other) {
                               const std::string& name = other->GetNode()->Name();
                               return name.find("shoulei") == name.npos && !(mIsPlayerShooted && name == "C");
                             });
}

void Boom::OnContact() {
  const bool lands = Position().y < kLandingHeight;
  // With no jumps left, a grenade on the soldier's side bursts on any touch. An enemy's with 0
  // lands; with -1 it bursts at a height of 1.5 but lands when it touches something at 3.
  if (mJumpNum <= 0) return mIsPlayerShooted || (mJumpNum < 0 && lands) ? BoomOK() : Land();

  const Player* soldier = Game::Soldier();
  // With jumps left, a touch high up, or one with no soldier present, changes nothing and the
  // flight goes on.
  if (mIsPlayerShooted || !lands || !soldier) return;
  const Vec3 atHisFeet = soldier->Position() + Vec3(SharedRandom().Range(-1.f, 1.f), kRestingHeight, -0.7f);
  StartThrow({.fromPos = Position(), .targetPos = atHisFeet, .flyTime = 0.5f, .ySpeed = 4.f});
}

// Runs at each step of the flight. Once the grenade comes within kAnnounceDistance, EndAnnouncing
// clears mIsAim, and the camera is not called back unless StartThrow sets it again.
void Boom::Announce() {
  const Player* soldier = Game::Soldier();
  if (!soldier || Distance(Position(), soldier->Position()) < kAnnounceDistance) return EndAnnouncing();
  Events().Trigger(EventName::EVENT_ENEMY_DIS, GetNode(), 0.6f);
}

void Boom::EndAnnouncing() {
  if (std::exchange(mIsAim, false)) Events().Trigger(EventName::EVENT_BOOM_OUT, GetNode());
}

void Boom::Land() {
  if (const GamePlay* stage = Game::Stage(); stage && stage->PlayMode() == GamePlayMode::Zombie) return BoomOK();
  mIsThrow = false;
  // Has to be set before the sign is shown: if that call freezes the fuses, SetBoomGoOn starts
  // this one later only because the grenade has landed.
  mHasLanded = true;
  // The grenade comes to rest under its aiming point, not where it touched something.
  const Vec3 target = mParabola.LastAimingPoint();
  SetPosition({target.x, kRestingHeight, target.z});
  // The first sign that the player ever sees freezes the fuses inside this call.
  Hud().ShowClickBoom(*GetNode(), {this, &Boom::OnTapped});
  if (!mIsStoped) mFuse = StartRoutine(BurnFuse());
}

Routine Boom::BurnFuse() {
  mFuseEndTime = Time::Now() + mFuseLeft;
  co_await Seconds(mFuseLeft);
  BoomOK();
}

// The grenade itself is not thrown again: the soldier is asked to throw, and this one is destroyed
// without a blast when the callback runs.
void Boom::OnTapped() {
  Player* soldier = Game::Soldier();
  if (mIsBoomOK || !soldier) return;
  Hud().OnClickedBoom(*this);
  soldier->ThrowBoom({this, [this] {
                        EndFollowBoom();
                        Events().Trigger(EventName::EVENT_BOOM_RE_THROW);
                        Destroy();
                      }});
}

void Boom::EndFollowBoom() {
  if (!std::exchange(mIsSignFollow, false)) return;
  StopRoutine(mFuse);
  Hud().EndFollowBoom(*GetNode());
}

void Boom::SetBoomStop() {
  // Keeps the rest of the fuse for BurnFuse: with 3 s set and 1 s burnt, it goes on with 2 s.
  // Never below 0.
  if (mFuse) mFuseLeft = std::max(mFuseEndTime - Time::Now(), 0.f);
  StopRoutine(mFuse);
  mIsStoped = true;
}

void Boom::SetBoomGoOn() {
  // A grenade still in flight only loses its stop mark here; Land starts its fuse. One that has
  // already burst stays as it is.
  if (std::exchange(mIsStoped, false) && mHasLanded && !mIsBoomOK) mFuse = StartRoutine(BurnFuse());
}

// Sets off an enemy's grenade on the soldier's behalf; his own are left alone. mIsPlayerShooted
// has to be set before BoomOK, because Hurt reads it to decide whose blast it is.
void Boom::BeHitted() {
  if (mIsBoomOK || (Instigator && Instigator->IsPlayer)) return;
  std::erase(AllEnemyBoom(), this);
  Events().Trigger(EventName::EVENT_BOOM_BE_HIT);
  mIsPlayerShooted = true;
  BoomOK();
}

void Boom::DelayDetonate() {
  BattleSounds::Preload();
  BoomOK(/*useSound=*/false);
}

void Boom::BoomOK(bool useSound) {
  // Marked before anything else, so that a blast which reaches this grenade again cannot set it
  // off twice.
  if (std::exchange(mIsBoomOK, true)) return;
  EndFollowBoom();
  EndAnnouncing();
  Utils::Shake(false);

  // Read before the grenade is moved out of sight, since the effect, the sound and the damage all
  // need the place of the burst.
  const Vec3 point = Position();
  if (mIsZombieBoom) {
    ZombieBoomEffectCacheCache::Instance().Spawn(nullptr, "r:Effects/hitFXs/zombieHitBoom01", kEffectLife,
                                                 PlaceOnGround(point));
  } else {
    BoomEffectCacheCache::Instance().Spawn(nullptr, "r:Effects/hitFXs/effectHitBoom02", kEffectLife,
                                           PlaceOnGround(point));
  }
  if (useSound) BattleSounds::PlayExplosion(point);
  mIsThrow = false;
  ShowTrail(false);
  SetPosition(kOutOfSight);
  After(Seconds(kRemovalDelay), {this, &Boom::Destroy});
  // Without a thrower the burst is only seen and heard.
  if (Instigator) Hurt(point);
}

// Three cases: the soldier's own grenade is boomType and spares parts on his layer; an enemy's
// that he shot is boomEnemy and counts as his; an enemy's untouched one is boomType against him.
// Both enemy cases spare the Bunker layer.
void Boom::Hurt(Vec3 point) const {
  const bool isSoldiers = Instigator->IsPlayer;
  Blast{.point = point,
        .radius = kBlastRadius,
        .owner = Instigator,
        .isBelong2Player = mIsPlayerShooted,
        .type = mIsPlayerShooted && !isSoldiers ? EHurtType::boomEnemy : EHurtType::boomType,
        .blindageAttack = kBlastPartDamage,
        .sparedLayer = isSoldiers ? BattleLayers::Player : BattleLayers::Bunker}
      .Apply();
  // Only the soldier's own grenades split, and only after their main blast has been applied.
  if (isSoldiers && mSplitNum > 0) Events().Trigger(EventName::EVENT_SPLIT_BOOM, mSplitNum, Instigator, point);
}

}  // namespace kestrow
