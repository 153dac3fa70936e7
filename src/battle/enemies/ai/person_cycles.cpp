// The move cycle and the fire cycle of `EnemyPersonAI`.

#include "battle/bosses/vehicle.h"
#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/ai/enemy_person_ai.h"
#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using namespace ai_key;

// Half a metre inside `kZoneHalfWidth`, so that a run which ends slightly aside still passes
// `CheckPos`.
constexpr float kStandHalfWidth = 3.5f;
/// Each further try for a stand point looks in a narrower field.
constexpr float kRetryHalfWidth = 3, kRetryWidening = 0.01f;
// The first draw and three redraws are tested for a way. The fourth redraw is not: it only goes
// into the error text.
constexpr int kStandPointTries = 4;
constexpr int kDrawsForRoom = 6;
// In `RoomInSight`, two figures 3.5 degrees apart get 0.5, and two in one line of sight get 0,
// however far one is behind the other.
constexpr float kDegreesApart = 7;
// Takes the place of `mBand.min`: in the band 5 to 12, one with rockets draws its place between 10
// and 12.
constexpr float kNearestForRockets = 10;
/// One that finds no way is put this much nearer to the soldier for each failure so far, but never nearer than the
/// last.
constexpr float kRecoveryStep = 0.5f, kNearestRecovery = 5;
constexpr float kReMoveDelay = 0.1f;
/// How far short of its goal a run may end, and so how far behind the band a place may still be.
constexpr float kRunShortfall = 1;

constexpr float kFirstReloadJitter = 0.5f;
constexpr float kWaitWithoutWeapon = 1;

struct AimVolume {
  float height;
  Vec3 center;
};
const AimVolume kCrouching{1.2f, {0.3f, 0.5f, 0}}, kStanding{2, {0, 0.7f, 0}};

/// The gap between two figures as the soldier sees it, so that neither stands in or behind the other.
float RoomInSight(Vec3 a, Vec3 b) { return Angle(a, b) / kDegreesApart; }

}  // namespace

// Each state's action saves the next: find, move, check, fight. `CheckPos` may lead back to find,
// and `FindTarget` goes straight to the fight when there is a stop point.
std::vector<bt::NodePtr> EnemyPersonAI::MoveCycle() {
  return bt::List(When(kEnemyState, kFind, Hold([this] { FindTarget(); })),
                  When(kEnemyState, kMove, Hold([this] { MoveTo(); })),
                  When(kEnemyState, kCheck, Hold([this] { CheckPos(); })), When(kEnemyState, kFight, FireAIN()));
}

bool EnemyPersonAI::IsCanUseNav() const { return !Game::IsVehicleStage() || BodyKindOf(mEnemy->Type).hovers; }

bool EnemyPersonAI::IsTooFarBack(Vec3 position) const {
  // One with rockets may stand beyond its band.
  const float farthest = std::max(mBand.max, HasRockets() ? kNearestForRockets : mBand.min);
  // In the band 5 to 12 the limit is 13. With rockets and a band that ends at 8, it is 10 + 1 =
  // 11.
  return position.z > farthest + kRunShortfall;
}

Vec3 EnemyPersonAI::DrawStandPoint(float halfWidth) const {
  const float nearest = HasRockets() ? kNearestForRockets : mBand.min;
  const auto draw = [&] {
    return Vec3{Utils::RandomRange(-halfWidth, halfWidth), 0, Utils::RandomRange(nearest, mBand.max)};
  };
  return DrawClearPoint(kDrawsForRoom, draw, RoomInSight);
}

void EnemyPersonAI::FindTarget() {
  if (mAsp) return SaveState(kFight);

  Vec3 point = DrawStandPoint(kStandHalfWidth);
  // Without a soldier the way isn't tested, and the first draw stands.
  for (int tries = 1; Game::Soldier() && mEnemy->CanGoTo(point) == NavPathStatus::Invalid; ++tries) {
    point = DrawStandPoint(kRetryHalfWidth + kRetryWidening * static_cast<float>(tries));
    if (tries == kStandPointTries) return RecoverFromLostWay(point);
  }
  SetOffFor(point);
}

void EnemyPersonAI::SetOffFor(Vec3 point) {
  // The target is written before `kMove`, since `MoveTo` reads it as soon as the tree takes that
  // branch.
  SetTargetPos(point);
  SaveState(kMove);
  mRunStartTime = Time::Now();
}

void EnemyPersonAI::RecoverFromLostWay(Vec3 lastTry) {
  const Vec3 position = mEnemy->Position();
  Log::Error(DescribeLostWay(lastTry));
  if (mEnemy->Agent()) mEnemy->Agent()->SetEnabled(true);
  // The room left before the nearest distance caps the step. At 12 metres the third failure moves
  // it 1.5 nearer, at 5.2 metres only 0.2, and within 5 it stays where it is.
  const float room = std::max(Length(position) - kNearestRecovery, 0.f);
  mEnemy->Warp(position - Normalize(position) * std::min(kRecoveryStep * static_cast<float>(++mCantFindCount), room));
  ReMove();
  // Leaving `kFind` makes the `kFind` that `ReMove` saves a moment later a real change, which
  // wakes the tree.
  SaveState(kMove);
}

void EnemyPersonAI::MoveTo() {
  if (!IsCanUseNav()) return SaveState(kFind);
  mEnemy->MoveTo(TargetPos(), {this, &EnemyPersonAI::OnArrived}, {}, mIsCanInterrupt);
}

void EnemyPersonAI::OnArrived() {
  SaveState(kCheck);
  // `MathReloadTime` takes this off the next reload, so a long run doesn't delay the attack twice.
  mRunUsedTime = Time::Now() - mRunStartTime;
  // A run may end short of its goal, so the target becomes the place that it really reached.
  SetTargetPos(mEnemy->Position());
}

void EnemyPersonAI::CheckPos() {
  // A run that stalled too far aside is followed by another search. Only x is tested here, not the
  // depth.
  if (std::abs(mEnemy->Position().x) > kZoneHalfWidth) return SaveState(kFind);
  SaveState(kFight);
  SetFireState(kReload);
}

void EnemyPersonAI::ReMove() {
  After(Seconds(kReMoveDelay), [this] {
    // It may have died during the delay.
    if (IsDead()) return;
    // Writing the state that it is in already would wake nothing.
    Int(kEnemyState) == kFind ? FindTarget() : SaveState(kFind);
  });
}

void EnemyPersonAI::ReActiveMove() {
  // Dropped first, because `FindTarget` would otherwise send it straight back to the fight.
  mAsp = nullptr;
  SaveState(kFind);
}

// An action step writes a time key, and the step after it waits that time out, so each pair must
// stay together. Step 8 chooses: with a magazine of 3, steps 6 to 8 run three times, and then
// `SelectEnd` decides how to go on.
std::vector<bt::NodePtr> EnemyPersonAI::FireCycle(int after) {
  const auto checkMagazine = [this] { Int(kMagazine) > 0 ? SetFireState(kShoot) : SelectEnd(); };
  return bt::List(FireStepAt(kReload, [this] { ToIdleN(); }), WaitAt(kReload + 1, kReloadTime),
                  FireStepAt(kRaise, [this] { ToPutupWeapon(); }), WaitAt(kRaise + 1, kPutupTime),
                  FireStepAt(kAiming - 1, [this] { ToAimN(); }), WaitAt(kAiming, kAimTime),
                  FireStepAt(kShoot, [this] { ToFireN(); }), WaitAt(kShoot + 1, kFireRate),
                  When(kFireState, kShotOver, bt::Do(checkMagazine)), FireStepAt(kLower, [this] { ToPutdownWeapon(); }),
                  DoCheck(kFireState, kPutdownTime, kLower + 1, after));
}

// A refusal has already reset the fire cycle, so a caller has only to return. Outside a stage the
// answer is no.
bool EnemyPersonAI::CheckCanAttack() {
  if (Game::Stage() && Game::Stage()->IsAICanAttack()) return true;
  SetFireState(kReload);
  return false;
}

void EnemyPersonAI::ToIdleN() {
  if (!CheckCanAttack()) return;
  mEnemy->Idle();
  StartReload();
}

void EnemyPersonAI::StartReload() {
  // Without a weapon the magazine still holds 1, so the cycle passes its shooting step once and
  // comes to an end.
  Set(kMagazine, GetWeaponData() ? GetWeaponData()->magCapital : 1);
  Set(kReloadTime, MathReloadTime());
}

// A reload of 4 seconds, halved by quick time, less a run of 1.5, leaves 0.5. After a run of 3 it
// would be negative and becomes 0. Both exchanges clear what they read: a run counts for one
// reload, and only the first reload is shifted at random, by up to half a second either way.
float EnemyPersonAI::MathReloadTime() {
  const float jitter =
      std::exchange(mIsFirstReload, false) ? Utils::RandomRange(-kFirstReloadJitter, kFirstReloadJitter) : 0;
  return std::max(
      0.f, mEnemyData->reloadTime * mReloadTimePercent * mHitMidPercent - std::exchange(mRunUsedTime, 0.f) + jitter);
}

void EnemyPersonAI::ToPutupWeapon() {
  mEnemy->PutupWeapon();
  // The next step waits for this long, so the aim doesn't begin before the weapon is up.
  Set(kPutupTime, mEnemy->GetPutupTime());
  TellVehicle(true);
}

void EnemyPersonAI::ToAimN() {
  mEnemy->Aim();
  StartAimTime();
}

// An aim time of 1.5 seconds becomes 3 while `mMidScare` is 2.
void EnemyPersonAI::StartAimTime() { Set(kAimTime, mEnemyData->aimTime * static_cast<float>(mMidScare)); }

void EnemyPersonAI::ToFireN() {
  // The order matters: a round is spent only when the stage allows the attack, and a shot follows
  // only when a weapon could fire it.
  if (CheckCanAttack() && SpendRound()) FireByView();
}

bool EnemyPersonAI::SpendRound(float extraWait) {
  const EnemyWeaponData* weapon = GetWeaponData();
  const bool canFire = weapon && weapon->shootSpeed > 0;
  // Taken even when nothing can fire, or the cycle would never find the magazine empty.
  Set(kMagazine, Int(kMagazine) - 1);
  // `shootSpeed` counts rounds a minute: 120 gives a wait of 0.5 seconds. At 0 the fixed wait is
  // used, which also avoids the division.
  Set(kFireRate, canFire ? 60 / weapon->shootSpeed + extraWait : kWaitWithoutWeapon);
  return canFire;
}

void EnemyPersonAI::FireByView() { mIsInFOV ? mEnemy->Fire() : mEnemy->FireMiss(); }

void EnemyPersonAI::ToPutdownWeapon() {
  mEnemy->PutdownWeapon();
  Set(kPutdownTime, mEnemy->GetPutdownTime());
  TellVehicle(false);
}

void EnemyPersonAI::TellVehicle(bool isFiring) const {
  const Ref<Vehicle> carrier = GetNode()->GetComponentInParent<Vehicle>();
  if (carrier && Game::IsVehicleStage()) isFiring ? carrier->InEnemyFireStart() : carrier->InEnemyFireEnd();
}

void EnemyPersonAI::ChangeAimBody(bool squat) {
  const Ref<Node> volume = mEnemy->GetAimBody();
  const Ref<CapsuleCollider> capsule = volume ? volume->GetComponent<CapsuleCollider>() : nullptr;
  // A body without such a capsule keeps the aim volume that it has.
  if (!capsule) return;
  const AimVolume& shape = squat ? kCrouching : kStanding;
  capsule->height = shape.height;
  capsule->center = shape.center;
}

}  // namespace kestrow
