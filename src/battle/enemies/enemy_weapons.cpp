/*
 * Arms an enemy and carries out its shots and throws. InitWeapon fills a slot of mGuns once the
 * model has loaded; Fire, FireMiss and FireNoMiss choose where to shoot, and FireNoLookAt turns
 * the directions into flash, sound, shell case and bullets from the slot at mCurrentWeaponIndex. A
 * throw creates its object first, then a coroutine waits for the wind-up and lets go, provided
 * that the thrower is still alive. Robots are the exception: they are summoned and do their own
 * waiting.
 */
#include "battle/enemies/ai/robot_ai.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/pharmacy.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

const Vec3 kOutOfSight{0, 0, 1000};
constexpr float kWarmUpLife = 0.1f, kEffectLife = 3;
constexpr int kBlindMissPercent = 10;
constexpr float kAimLineReach = 50;
constexpr float kThrowWindUp = 0.85f, kGrenadeFlyTime = 5;
/// How far to the left and right of the soldier a grenade may be aimed.
constexpr float kThrowLeft = -0.6f, kThrowRight = 1;
constexpr float kRobotWait = 0.75f, kRobotFlyTime = 2;
const Vec3 kAboveHand{0, 1, 0};

Vec3 SoldierBodyPos() { return Game::Soldier() ? Game::Soldier()->GetBodyPos() : kZero; }

void FlashAndBang(const EnemyWeaponData& weapon, Vec3 muzzle, Quat facing) {
  EnemyFireCache::Instance().Spawn(nullptr, weapon.muzzleFX, kEffectLife, PlaceAt(muzzle, facing));
  BattleSounds::Play(ESoundGroup::NPCFire, muzzle, weapon.weaponSound + "/Fire", /*varyPitch=*/true);
}

}  // namespace

// Calls done on each path, at once without a weapon and otherwise when the load answers. If the
// model is missing or the enemy has died, the slot stays as it was, and done is still called.
void Enemy::InitWeapon(const EnemyWeaponData* weapon, Action done, int index) {
  if (!weapon) return done();
  // Both effects are spawned once far away, for 0.1 seconds, so that the first real shot isn't the
  // first time they are needed.
  EnemyFireCache::Instance().Spawn(nullptr, weapon->muzzleFX, kWarmUpLife, PlaceAt(kOutOfSight));
  EnemyCCCache::Instance().Spawn(nullptr, kWarmUpLife, PlaceAt(kOutOfSight));

  const auto mount = [this, done, index](std::shared_ptr<Template> source) {
    if (source && !mIsDead) {
      const Ref<Node> model = source->Instantiate(mGunSocket ? mGunSocket : GetNode());
      model->SetLocalPose(kZero, kNoRotation, kOne);
      mGuns.at(index) = {model, model->Find("effect/kaihuo"), model->Find("effect/paodanchuang")};
    }
    done();
  };
  ObjCache::Load(weapon->model, {this, mount});
}

void Enemy::MoveWeapon(int index, Ref<Node> socket) {
  // Keeping the local pose makes the gun sit in the new socket just as it sat in the old one.
  if (const Ref<Node> model = mGuns.at(index).model; model && socket) model->SetParent(socket, Keep::LocalPose);
}

Vec3 Enemy::MuzzlePosition() const {
  const Ref<Node> muzzle = mGuns.at(mCurrentWeaponIndex).muzzle;
  return muzzle ? muzzle->Position() : GetRootPos();
}

// True means that the shot has been dealt with here, so the caller must not fire as well. The draw
// succeeds when it falls below 10 on a scale of 100.
bool Enemy::MissesBlindly() {
  if (!mIsBlind || Utils::RandomRange(0, 100) >= kBlindMissPercent) return false;
  FireMiss();
  return true;
}

void Enemy::Fire() {
  const EnemyWeaponData* weapon = ai->GetWeaponData();
  if (MissesBlindly() || IsSoldierDead() || !weapon) return;

  // The spread shrinks with the time since the last shot and grows with each shot. maxAccuracy is
  // its lower bound, minAccuracy its upper. With bounds 1 and 5, recovery 2 and diffusion 1.5, a
  // spread of 4 has shrunk to 2 after one second; this shot uses 2, and the next starts from 3.5.
  mCurrentDegree = std::max(mCurrentDegree - (Time::Now() - mFireTime) * weapon->recovery, weapon->maxAccuracy);
  mAnimator.Fire();
  FireNoLookAt(GetLookPlayerDirect(mCurrentDegree, weapon->ammo));
  // Widened after the directions are drawn, so a shot isn't spoilt by its own recoil.
  mCurrentDegree = std::min(mCurrentDegree + weapon->diffusion, weapon->minAccuracy);
  mFireTime = Time::Now();
}

void Enemy::FireMiss() {
  if (IsSoldierDead() || (Game::Soldier() && Game::Soldier()->IsFar())) return;
  // A boss doesn't shoot wide on purpose: it takes the ordinary shot with its usual spread.
  if (Rank() == EnemyType::Boss) return Fire();
  if (const Ref<Camera> camera = Camera::Main())
    FireStraightAt(camera->GetNode()->Position() + camera->GetNode()->Forward());
}

void Enemy::FireNoMiss() {
  if (!MissesBlindly() && !IsSoldierDead()) FireStraightAt(SoldierBodyPos());
}

void Enemy::FireStraightAt(Vec3 target) {
  mAnimator.Fire();
  // One direction serves for both the flash and the single bullet. The array is a temporary that
  // lives until the call returns, so FireNoLookAt must not keep the span.
  FireNoLookAt(std::array{target - MuzzlePosition()});
}

// With several directions the last one turns the muzzle flash and the others become bullets; a
// single direction does both. Five directions thus give four bullets, and one gives one.
void Enemy::FireNoLookAt(std::span<const Vec3> directions) {
  const EnemyWeaponData* weapon = ai->GetWeaponData();
  const Gun& gun = mGuns.at(mCurrentWeaponIndex);
  if (!weapon || !gun.muzzle) return;

  const Vec3 muzzle = gun.muzzle->Position();
  FlashAndBang(*weapon, muzzle, directions.empty() ? gun.muzzle->Rotation() : LookRotation(directions.back()));
  if (gun.port)
    EnemyCCCache::Instance().Spawn(nullptr, kEffectLife, PlaceAt(gun.port->Position(), gun.port->Rotation()));
  // Comes after the flash and the shell case, so a shot without directions is still seen and
  // heard. It also keeps the size below from being zero, where subtracting 1 would wrap round.
  if (directions.empty()) return Log::Info("????? _kaihuoPos Length = {}", mGuns.size());

  BulletLaunch launch;
  launch.type = static_cast<WeaponType>(weapon->weaponType);
  launch.owner = this;
  launch.startPos = launch.vStartPos = muzzle;
  launch.speed = weapon->bulletSpeed;
  launch.blindageAttack = weapon->blindageAttack;
  launch.explosionRange = weapon->explosionRange;
  launch.dropG = weapon->bulletDropG;
  for (const Vec3& direction : directions.first(std::max<size_t>(directions.size() - 1, 1))) {
    launch.direct = Normalize(direction);
    BulletEnemyCache::Instance().Fire(weapon->bulletFX, launch);
  }
}

std::vector<Vec3> Enemy::GetLookPlayerDirect(float degree, int count) const {
  return Utils::GetMissDirects(MuzzlePosition(), Game::Soldier() ? Game::Soldier()->GetBeHitPos() : kZero, degree,
                               count);
}

Enemy::AimLine Enemy::GetLookPlayerCenterDirect() const {
  const Vec3 from = MuzzlePosition(), body = SoldierBodyPos();
  const Vec3 direction = Normalize(body - from);
  // The line ends at the first obstacle within 50 units, or at the soldier's body if there is
  // none. The AimBody layer is left out of the ray, so such a collider doesn't cut the line short.
  const auto obstacle = Physics::Raycast(from, direction, kAimLineReach, ~LayerMask::Only(BattleLayers::AimBody));
  return {from, obstacle ? obstacle->point : body, direction};
}

Vec3 Enemy::GetWeaponDirect() const { return (mGunSocket ? mGunSocket : GetNode())->Forward(); }

std::string Enemy::GetCurrentHitFX(MaterialType surface) const {
  const EnemyWeaponData* weapon = ai->GetWeaponData();
  if (!weapon) return {};
  switch (surface) {
    case MaterialType::wood: return weapon->hitFXWood;
    case MaterialType::metal: return weapon->hitFXMetal;
    case MaterialType::stone: return weapon->hitFXStone;
    case MaterialType::glass: return weapon->hitFXGlass;
    case MaterialType::person: return weapon->hitFX;
    // An empty name stands for a surface without an effect of its own, and also for an enemy
    // without a weapon.
    default: return {};
  }
}

void Enemy::PersonThrow(Vec3 offset, float upSpeed, int jumpNum, const std::string& specialRes) {
  // Captures by value, specialRes included, because the grenade may be handed over after this call
  // has returned.
  const auto windUp = [=, this](Boom& grenade) {
    if (specialRes.size() > 1) grenade.SetZombieBoom();
    StartRoutine(Lob(&grenade, offset, upSpeed, jumpNum));
  };
  mAnimator.SetEnemyState(EnemyState::Throw);
  Boom::CreateBoom(this, /*isBelong2Player=*/false, Position(), {this, windUp}, specialRes);
}

void Enemy::ThrowWallE(Vec3 offset, Vec3 endOffset, float upSpeed) {
  mAnimator.SetEnemyState(EnemyState::Throw);
  const GamePlay* stage = Game::Stage();
  if (!stage) return;
  const auto launch = [=, this](const std::vector<Ref<Node>>& robots) {
    const Ref<Node> hand = GetBoomHand();
    const Vec3 from = offset + (hand ? hand->Position() : kZero) + kAboveHand;
    for (const Ref<Node>& robot : robots) {
      const Ref<AIWallE> ai = robot ? robot->GetComponent<AIWallE>() : nullptr;
      // A robot without the component is skipped, and the rest are still thrown.
      if (!ai) {
        Log::Error("created the obj have no AIWallE script");
        continue;
      }
      ai->StartBeThrow(this, Game::Soldier(), kRobotWait, from, endOffset, kRobotFlyTime, upSpeed);
    }
  };
  stage->EnemyManager->Summon(SummonAIType::WallE, this, {this, launch});
}

void Enemy::SummonAlly() {
  if (GamePlay* stage = Game::Stage()) stage->EnemyManager->Summon(SummonAIType::Doctor, this, {});
}

void Enemy::ThrowPharmacy(Ref<Node> target, bool isCure, Vec3 from, float upSpeed) {
  mAnimator.SetEnemyState(EnemyState::Throw);
  const auto windUp = [=, this](Pharmacy& flask) {
    // The target may have gone while the flask was loading. If it is still there, its position is
    // read now, so the throw doesn't follow what it does during the wind-up.
    if (!target) return flask.Destroy();
    StartRoutine(LobFlask(&flask, from, target->Position() + kUp, upSpeed));
  };
  Pharmacy::CreatePharmacy(this, isCure, from, {this, windUp});
}

// The parameters are values, not references, since the coroutine outlives the call that started
// it. After the wait the flask is tested before the thrower, because a dead thrower's flask has to
// be destroyed through it.
Routine Enemy::LobFlask(Ref<Pharmacy> flask, Vec3 from, Vec3 target, float upSpeed) {
  co_await Seconds(kThrowWindUp);
  if (!flask) co_return;
  if (mIsDead) co_return flask->Destroy();
  flask->StartThrow(from, target, upSpeed, this);
}

Routine Enemy::Lob(Ref<Boom> grenade, Vec3 offset, float upSpeed, int jumpNum) {
  // A machine has no hand to hold it in: it keeps it out of sight, and fires it.
  const EnemyWeaponData* mortar = GetBoomHand() ? nullptr : ai->GetWeaponData();
  // Someone with a hand shows the grenade during the wind-up; for a machine with a weapon it stays
  // hidden until the moment of firing.
  grenade->GetNode()->SetActive(!mortar);
  co_await Seconds(kThrowWindUp);

  if (!grenade) co_return;
  if (mIsDead || !Game::Soldier()) co_return grenade->Destroy();
  const Vec3 from = Position() + offset;
  // Read after the wind-up, so the grenade goes to where the soldier stands now, shifted sideways
  // by -0.6 to 1.
  const Vec3 target = Game::Soldier()->Position() + kRight * Utils::RandomRange(kThrowLeft, kThrowRight);
  // Adding kUp to the unit direction tilts the flash like a mortar's: a level throw flashes at 45
  // degrees.
  if (mortar) FlashAndBang(*mortar, from, LookRotation(Normalize(target - from) + kUp));
  grenade->GetNode()->SetActive(true);
  grenade->StartThrow({.fromPos = from,
                       .targetPos = target,
                       .jumpNum = jumpNum,
                       .flyTime = kGrenadeFlyTime,
                       .ySpeed = upSpeed,
                       .isHaveNotice = true});
}

}  // namespace kestrow
