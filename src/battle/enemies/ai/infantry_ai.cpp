/*
 * Varies the plain soldier's AI by replacing single steps and reordering its interruptions. One
 * line of classes builds up by inheritance, each `Init` running its parent's first and then saving
 * its own starting state over it. The gatling stands apart: its bursts run as routines beside the
 * tree, so whatever interrupts it must stop them by `mBurst`.
 */
#include "battle/enemies/ai/infantry_ai.h"

#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr int kTenthsThatMoveOn = 8;
constexpr float kTreeLifeAfterDeath = 2.5f;

constexpr int kAimedShots = 8, kSweepShots = 20;
constexpr float kAimedInterval = 0.25f, kSweepDelay = 0.01f, kSweepInterval = 0.2f;

// Draws 0 to 9, of which 0 to 7 move on.
bool MovesOn() { return Utils::RandomRange(0, 10) < kTenthsThatMoveOn; }

}  // namespace

void AIOrdinaryMoving::SelectEnd() {
  if (!MovesOn()) return SetFireState(kLower);
  SaveState(kFind);
  // Moving on skips the lowering steps, so the fire cycle is set back to its start here.
  SetFireState(kReload);
}

void AIShield::Init() {
  AIOrdinaryMoving::Init();
  // `AIStart` may still turn this into `kFind` when the boss stands outside its zone.
  if (IsBossRow()) SaveState(kFight);
}

void AIShield::Dead() {
  if (!GetNode()->IsActiveInTree()) return;
  // Unlike in the base, the tree runs on for 2.5 seconds while the body plays its death.
  After(Seconds(kTreeLifeAfterDeath), {this, &AIShield::StopBehaviorTree});
  mEnemy->PlayDead(/*withEffect=*/true);
}

void AIDodge::Init() {
  AIShield::Init();
  Listen(EventName::EVENT_READY_FIRE, {this, &AIDodge::BeFired});
}

bt::NodePtr AIDodge::CreateBehaviourTree() {
  using enum Interrupt;
  return Prioritize({Death, Freeze, HeldHurt, Dodge, Stun}, bt::Selector(MoveCycle()));
}

void AIDodge::BeFired(bool isOnTarget, int targetGuid) {
  // `kRaise` is step 2, so a dodge can begin at steps 0 to 2 and no longer once the raising is
  // being waited out.
  if (isOnTarget && targetGuid == GUID && !Game::IsVehicleStage()) TryToDodge(kRaise);
}

void AIDodge::Dodge() { SideStep(); }

void AIEnemyDodgeDrone::Init() {
  AIDodge::Init();
  // Replaces the `kFight` that `AIShield::Init` saves for a boss row.
  SaveState(kFind);
}

bt::NodePtr AIEnemyDodgeDrone::CreateBehaviourTree() {
  using enum Interrupt;
  // The freeze comes before death here, so a slain drone falls only once it has thawed.
  return Prioritize({Freeze, Death, HeldHurt, Dodge, Stun}, bt::Selector(MoveCycle()));
}

void AIGatling::Init() {
  EnemyPersonAI::Init();
  SaveState(kFight);
}

bt::NodePtr AIGatling::CreateBehaviourTree() {
  using enum Interrupt;
  std::vector<bt::NodePtr> states = MoveCycle();
  states.push_back(When(kEnemyState, kRest, Hold([this] { Rest(); })));
  return Prioritize({Freeze, Death, Stun, Hurt}, bt::Selector(std::move(states)));
}

void AIGatling::ToFireN() {
  if (!CheckCanAttack()) return;
  if (Utils::RandomRange(0, 2) == 0) {
    // The burst's 8 × 0.25 = 2 seconds are added to the wait after the round, or the next round
    // would begin while this one still fires.
    if (SpendRound(kAimedShots * kAimedInterval)) mBurst = StartRoutine(DelayFire());
  } else {
    // 20 × 0.2 gives 4 seconds, a little more than the 3.81 that the sweep takes, as its first
    // shot comes after 0.01.
    if (SpendRound(kSweepShots * kSweepInterval)) mBurst = StartRoutine(DelayFireRotate());
  }
}

Routine AIGatling::DelayFire() {
  mEnemy->LookAtPlayer();
  for (int shot = 0; shot < kAimedShots; ++shot) {
    co_await Seconds(kAimedInterval);
    mEnemy->Fire();
  }
}

Routine AIGatling::DelayFireRotate() {
  mEnemy->Fire2Ani();
  for (int shot = 0; shot < kSweepShots; ++shot) {
    co_await Seconds(shot == 0 ? kSweepDelay : kSweepInterval);
    // Shots 0, 10 and 19 are aimed at the soldier, and those between follow the weapon as the clip
    // swings it.
    const bool isAimed = shot == 0 || shot == kSweepShots / 2 || shot == kSweepShots - 1;
    mEnemy->FireNoLookAt(isAimed ? mEnemy->GetLookPlayerDirect(0, 1) : std::vector(1, mEnemy->GetWeaponDirect()));
  }
}

void AIGatling::Rest() {
  mEnemy->Rest();
  After(Seconds(mEnemy->GetRestTime()), [this] {
    // Drawn once for both writes, so that state and fire step belong together.
    const bool movesOn = MovesOn();
    SaveState(movesOn ? kFind : kFight);
    SetFireState(movesOn ? kReload : kReloading);
  });
}

void AIGatling::OnStagger() {
  // The burst runs outside the tree, so the stagger's branch alone would not silence it.
  StopRoutine(mBurst);
  EnemyPersonAI::OnStagger();
  SaveState(kFind);
}

void AIGatling::Dead() {
  StopRoutine(mBurst);
  EnemyPersonAI::Dead();
}

}  // namespace kestrow
