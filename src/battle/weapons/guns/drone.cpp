/*
 * Moves the drone along with its owner and drives its weapon through a behavior tree. OnFrame
 * handles the flight, while the tree steps through reloading, aiming and firing by way of a state
 * and countdowns on its blackboard. A mission start builds the tree, and StartWhenThawed sets it
 * going once the ice no longer holds it back. Init has to supply the weapon and the owner before
 * that, since the steps of the tree read both.
 */
#include "battle/weapons/guns/drone.h"

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "battle/weapons/utils.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// The blackboard's keys, and the values of the first.
constexpr const char* kFireState = "fireState";
// Three countdowns in seconds; CountDown lowers them by the time measured between two services.
constexpr const char* kReloadTime = "reloadTime";
constexpr const char* kAimTime = "aimTime";
constexpr const char* kFireRate = "fireRate";
// Counts bursts, not bullets: ToFireN takes off one however many bullets leave.
constexpr const char* kBurstsLeft = "magCapital";
enum FireState : int { kReloadStart, kReloading, kAimStart, kAiming, kFire, kBetweenBursts, kChoose };

// Added in world axes, so it does not turn with the owner. The craft offset below is local to the
// drone; while the drone is unturned the two add up to (0, 2.85, 0), right above the owner.
const Vec3 kStation{-0.6f, 2.6f, 0.f};
/// The craft flies this far from its node, or the narrow view from cover would cut it off.
const Vec3 kCraftOffset{0.6f, 0.25f, 0.f};
// The share of the remaining way covered per second: a frame of 0.02 s closes 8% of the gap.
constexpr float kFollowRate = 4.f;
constexpr float kKickBack = 0.2f;
constexpr float kAimSeconds = 0.1f;
constexpr float kStartDelay = 0.1f;
constexpr float kServiceInterval = 0.1f;
constexpr float kEffectLife = 10.f;

struct CurrentDrone {
  Ref<Drone> drone;
};

/// The aim points of a boss are where they say; a figure's node is at its feet.
Vec3 AimPointOf(const Node& target) {
  // For an enemy the kind of body decides. For anything else the name does: position 1 for "_pao_"
  // means that exactly one character stands before it. Whatever matches neither is aimed at one
  // unit above its node.
  const std::string& name = target.Name();
  if (const Ref<Enemy> enemy = target.GetComponent<Enemy>()) {
    switch (BodyKindOf(enemy->Type).aim) {
      case BodyKind::Aim::BelowHull: return target.Child(0)->Position() - 2.f * kUp;
      case BodyKind::Aim::Hull: return target.Child(0)->Position();
      case BodyKind::Aim::Chest: break;
    }
  } else if (name == "plane_weapon_L" || name == "plane_weapon_R" || name.find("_pao_") == 1 ||
             name.starts_with("fp")) {
    return target.Position();
  }
  return target.Position() + kUp;
}

}  // namespace

Drone* Drone::GetInstance() { return Service<CurrentDrone>().drone.Get(); }

void Drone::Init(std::shared_ptr<WeaponProperty> weapon, Player& owner) {
  mWeapon = std::move(weapon);
  mOwner = &owner;
}

EventTable Drone::Handlers() {
  return {{EventName::EVENT_MISSION_START, {this, &Drone::OnMissionStart}},
          {EventName::EVENT_MISSION_ICE_STOP, {this, &Drone::OnIceStop}}};
}

void Drone::OnCreate() {
  // The old drone is looked up before this one takes its place in the service, or the new one
  // would find and destroy itself.
  if (const Drone* other = GetInstance()) other->GetNode()->Destroy();
  Service<CurrentDrone>().drone = this;
  // Moves the parts and not the node, which OnFrame keeps steering to its station. The muzzle node
  // is one of the parts and moves with them.
  for (const Ref<Node>& part : GetNode()->Children()) part->SetLocalPosition(part->LocalPosition() + kCraftOffset);
  mFirePos = GetNode()->Find("firePos");
  Events().Register(Handlers());
  Game::Level().CreateActor<Actor>(Game::Soldier(), true, GetNode().Get());
}

void Drone::OnDestroy() {
  // The steps of the tree hold a bare pointer to this drone, so the tree must stop before the
  // drone is gone.
  StopTree();
  Events().Unregister(Handlers());
}

void Drone::OnFrame() {
  if (!mOwner || Game::IsPaused()) return;
  Node& node = *GetNode();
  // Also takes back the kick of each burst. The turn below has no such factor and so runs at a
  // quarter of this rate; it slowly undoes the LookAt of AimTarget.
  node.SetPosition(Lerp(node.Position(), mOwner->Position() + kStation, Time::Delta() * kFollowRate));
  node.SetRotation(LookRotation(Lerp(node.Forward(), mOwner->GetNode()->Forward(), Time::Delta())));
}

void Drone::OnMissionStart() {
  StopTree();
  mTree = std::make_unique<bt::Root>(BuildTree());
  // The board is filled before the tree starts, as its branches compare the state and CountDown
  // reads the countdowns. The first state makes each mission begin with a reload.
  mTree->Board().Set(kFireState, kReloadStart);
  for (const char* countdown : {kReloadTime, kAimTime, kFireRate}) mTree->Board().Set(countdown, 0.f);
  StartRoutine(StartWhenThawed());
}

Routine Drone::StartWhenThawed() {
  // Waits at least one delay, then goes on waiting while the ice lasts, unless another routine has
  // started the tree by then.
  do {
    co_await Seconds(kStartDelay);
  } while (Player::ICE && !mIsAIStart);
  // The mission start and the end of the ice may each have a routine waiting here; the exchange
  // lets the first one start the tree and the others pass.
  if (mTree && !std::exchange(mIsAIStart, true)) mTree->Start();
}

void Drone::StopTree() {
  if (mTree && mTree->IsActive()) mTree->Stop();
  // Cleared so that a later StartWhenThawed may start a new tree.
  mIsAIStart = false;
}

bt::NodePtr Drone::BuildTree() {
  const auto in = [](FireState state, bt::NodePtr work) {
    return bt::When(kFireState, bt::Operator::Equal, state, std::move(work));
  };
  // The next state is written first, so that the step may choose another.
  const auto goTo = [this](FireState next, void (Drone::*step)() = nullptr) {
    // StartAim shows why: with no enemy in reach, AimTarget replaces the kAiming written here by
    // kReloadStart.
    return bt::Do([this, next, step] {
      mTree->Board().Set(kFireState, next);
      if (step) (this->*step)();
    });
  };
  const auto countDown = [this](const char* key, FireState next) {
    return bt::Do([this, key, next] { CountDown(key, next); });
  };
  // The exchange hands back the time of the last service while it stores the present one, so
  // countdowns follow the real gap between services and not the nominal interval.
  const auto measureTime = [this] { mTimePerUpdate = Time::Now() - std::exchange(mTimeLast, Time::Now()); };

  // One round goes from reload through aiming to the first burst, then back and forth between
  // kFire and kBetweenBursts by way of kChoose. With a capacity of 3 there are three bursts before
  // kChoose leads to a reload. Aiming has its own pause only after a reload; later bursts turn to
  // their target within ToFireN.
  return bt::Every(
      kServiceInterval, measureTime,
      bt::Selector(in(kReloadStart, goTo(kReloading, &Drone::StartReload)),
                   in(kReloading, countDown(kReloadTime, kAimStart)),  //
                   in(kAimStart, goTo(kAiming, &Drone::StartAim)),     //
                   in(kAiming, countDown(kAimTime, kFire)),            //
                   in(kFire, goTo(kBetweenBursts, &Drone::ToFireN)),   //
                   in(kBetweenBursts, countDown(kFireRate, kChoose)),
                   in(kChoose, bt::Selector(bt::When(kBurstsLeft, bt::Operator::SmallerOrEqual, 0, goTo(kReloadStart)),
                                            bt::When(kBurstsLeft, bt::Operator::Greater, 0, goTo(kFire))))));
}

void Drone::StartReload() {
  // The bursts are refilled as the reload begins; the state keeps them from being used before the
  // countdown has ended.
  mTree->Board().Set(kBurstsLeft, mWeapon->BaseCartridgeCapacity);
  mTree->Board().Set(kReloadTime, mWeapon->ReloadTime());
}

void Drone::StartAim() {
  AimTarget();
  mTree->Board().Set(kAimTime, kAimSeconds);
}

void Drone::CountDown(const char* key, int nextState) {
  const float left = mTree->Board().Get<float>(key) - mTimePerUpdate;
  mTree->Board().Set(key, left);
  // Zero does not count as run out: 0.5 s in steps of 0.25 s reaches 0 at the second step and
  // moves on at the third.
  if (left < 0.f) mTree->Board().Set(kFireState, nextState);
}

Ref<Node> Drone::AimTarget() {
  const CameraManager* camera = CameraManager::Instance();
  const Ref<Node> target = camera ? camera->FindNearlestEnemy() : nullptr;
  if (target) {
    GetNode()->LookAt(target->Position());
  } else {
    // Overwrites the state that goTo has just set, so a lost target sends the drone back to a
    // reload, even from the middle of a magazine.
    mTree->Board().Set(kFireState, kReloadStart);
  }
  return target;
}

void Drone::ToFireN() {
  const GamePlay* stage = Game::Stage();
  // Leaving here keeps the bursts. The state is already kBetweenBursts and the old countdown has
  // run out, so the tree soon comes round to kFire and tries again.
  if (!stage || stage->IsPause || !stage->IsAICanAttack() || !mOwner || mOwner->IsDead()) return;
  const Ref<Node> target = AimTarget();
  if (!target) return;

  // maxAccuracy is the narrowest spread and minAccuracy the widest. With a spread of 5, a recovery
  // of 4 and 0.5 s since the last burst, 3 is left, unless maxAccuracy is larger. The growth comes
  // after the directions are drawn, so it affects the next burst.
  mSpread = std::max(mSpread - (Time::Now() - mFireTime) * mWeapon->recovery, mWeapon->maxAccuracy());
  FireNoLookAt(Utils::GetMissDirects(mFirePos->Position(), AimPointOf(*target), mSpread, mWeapon->ammo));
  mSpread = std::min(mSpread + mWeapon->diffusion(), mWeapon->minAccuracy());
  mFireTime = Time::Now();
  GetNode()->SetPosition(GetNode()->Position() - GetNode()->Forward() * kKickBack);

  Blackboard& board = mTree->Board();
  board.Set(kBurstsLeft, board.Get<int>(kBurstsLeft) - 1);
  const float rate = mWeapon->BaseShootSpeed;
  // Turns shots per minute into seconds, 600 into 0.1. A rate of 0 would divide by zero, and
  // instead gives a wait that does not end in practice.
  board.Set(kFireRate, rate == 0.f ? std::numeric_limits<float>::max() : 60.f / rate);
}

// Needs at least one direction, as it reads the last one for the muzzle flash. Six directions give
// five bullets, a single one gives one.
void Drone::FireNoLookAt(const std::vector<Vec3>& directions) {
  const Vec3 muzzle = mFirePos->Position();
  EnemyFireCache::Instance().Spawn(nullptr, mWeapon->MuzzleFX, kEffectLife,
                                   PlaceAt(muzzle, LookRotation(directions.back())));
  EnemyCCCache::Instance().Spawn(nullptr, kEffectLife, PlaceAt(muzzle, mFirePos->Rotation()));
  BattleSounds::Play(ESoundGroup::DroneFire, muzzle, mWeapon->WeaponSound + "/Fire", /*varyPitch=*/true);
  // The last direction is the exact one, which gets a bullet only when there is no other.
  const size_t bullets = std::max<size_t>(directions.size() - 1, 1);
  for (size_t i = 0; i < bullets; ++i) CreateBullet(muzzle, Normalize(directions[i]), nullptr);
}

void Drone::CreateBullet(Vec3 fromPos, Vec3 direct, Ref<Node> safe) {
  BulletLaunch launch = BulletLaunch::Of(*mWeapon);
  launch.owner = mOwner;
  launch.startPos = launch.vStartPos = fromPos;
  launch.direct = direct;
  launch.safe = safe;
  launch.isDrone = true;
  BulletEnemyCache::Instance().Fire(mWeapon->BulletFX, launch);
}

}  // namespace kestrow
