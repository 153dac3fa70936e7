/*
 * Moves an enemy over the ground, by its nav agent or by setting its position. MoveTo and
 * MoveClipTo each store a Run, clear the other kind and send the agent off through StartRun;
 * UpdateRun and UpdateClipMove then judge whether the move goes on, has arrived or has lost its
 * way. Dodge is separate: it stores a Slide, which UpdateSlide follows until a timer calls
 * EndDodge.
 */
#include <algorithm>

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/weapons/utils.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using enum EnemyState;

constexpr float kLookDelay = 0.3f;

constexpr float kBaseSpeed = 3.5f;
/// Squared distances: from the end of a run, from a cover point, and what a frame must bring for a run not to be stuck.
constexpr float kArrived = 0.5f, kAtCover = 0.36f, kStuck = 0.00001f;
constexpr int kFramesToGetGoing = 30;
constexpr float kFieldHalfWidth = 5;
/// A runner's aim volume reaches ahead of him, so that the soldier can lead his shots.
const Vec3 kRunningAimOffset{0, 0, 0.4f}, kRunningAimScale{1, 1, 1.5f};

constexpr float kDodgeCooldown = 3, kDodgeTime = 0.7f;
constexpr float kLeapFactor = 3, kLeapWindUp = 0.3f, kLeapRate = 0.5f;

}  // namespace

void Enemy::LookAtPos(Vec3 point) {
  // Brought to the body's own height, so that it turns without tilting. A point straight above or
  // below then equals the position and gives no direction to look in, hence the check.
  point.y = Position().y;
  if (point != Position()) GetNode()->LookAt(point);
}

void Enemy::LookAtPlayer(int extraYaw) {
  if (!BodyKindOf(Type).turnsToSoldier) return;
  LookAtPos(kZero);
  if (extraYaw != 0) GetNode()->SetRotation(Rotation() * AngleAxis(static_cast<float>(extraYaw), kUp));
}

void Enemy::DelayLookAtPlayer() {
  After(Seconds(kLookDelay), [this] {
    // Asked after the delay and not before it, as the enemy may have died or started another run
    // in the meantime.
    if (!mIsDead && State() != EnemyState::Run) LookAtPlayer();
  });
}

bool Enemy::HasLiveAgent() const { return mAgent && mAgent->IsLive(); }

void Enemy::StopAgent() {
  if (!HasLiveAgent()) return;
  mAgent->SetStopped(true);
  mAgent->ResetPath();
}

NavPathStatus Enemy::CanGoTo(Vec3 point) const {
  return ai->IsCanUseNav() && HasLiveAgent() ? mAgent->CalculatePath(point) : NavPathStatus::Invalid;
}

void Enemy::Warp(Vec3 point) {
  if (HasLiveAgent() && Time::Now() != mContinueTime) mAgent->Warp(point);
}

void Enemy::ShowRun() {
  if (State() != EnemyState::Run) mAnimator.SetEnemyState(EnemyState::Run);
  if (mAgent) mAnimator.SetPace(mAgent->speed);
}

void Enemy::StartRun(Vec3 point) {
  mRunFrames = 0;
  mCoverSpot.reset();
  ShowRun();
  if (!HasLiveAgent()) return;
  if (mAimBody) mAimBody->SetLocalPose(kRunningAimOffset, kNoRotation, kRunningAimScale);
  mAgent->SetStopped(false);
  // A refused destination does not end the move here; that is left to UpdateRun or UpdateClipMove,
  // which look for a path themselves.
  if (!ai->IsCanUseNav() || !mAgent->SetDestination(point)) DelayLookAtPlayer();
}

void Enemy::EndRun() {
  StopAgent();
  // Undoes the stretch that StartRun gave the aim volume.
  if (mAimBody) mAimBody->SetLocalPose(kZero, kNoRotation, kOne);
  ai->EndRun();
  DelayLookAtPlayer();
}

void Enemy::MoveTo(Vec3 point, Action arrived, Action eachFrame, bool canInterrupt) {
  if (BodyKindOf(Type).facesItsRun) LookAtPos(point);
  mClipMove.reset();
  mRun = Run{point, arrived, eachFrame, canInterrupt};
  // The factors multiply: 1.2 from its row, 2 from rage and 0.5 from a slow give 3.5 * 1.2 * 2 *
  // 0.5 = 4.2.
  if (mAgent) mAgent->speed = kBaseSpeed * mRunSpeed * mRunSpeedPercent * mSlowPercent;
  if (mRunSpeed > 1) UpdateAniSpeed();
  StartRun(point);
}

bool Enemy::UpdateRun() {
  ShowRun();
  const Vec3 position = Position();
  const bool hasWay = (HasLiveAgent() && mAgent->HasPath()) || CanGoTo(mRun->target) != NavPathStatus::Invalid;
  // A runner hardly moves at first, so the frame count must pass 30 before he can be called stuck.
  // From then on a step of less than about 0.003, whose square is 0.00001, counts as having
  // arrived.
  const bool isStuck =
      mRun->canInterrupt && mRunFrames > kFramesToGetGoing && SqrLength(position - mLastRunPos) < kStuck;
  const bool hasArrived = isStuck || SqrLength(position - mRun->target) <= kArrived;
  // Arriving more than 5 to either side, or too far back, is treated like having no way. The run
  // is cleared before ReMove, so one that the AI starts within that call is not wiped.
  if (!hasWay || (hasArrived && (std::abs(position.x) > kFieldHalfWidth || ai->IsTooFarBack(position)))) {
    mRun.reset();
    ai->ReMove();
    return false;
  }

  // Copied because arriving empties mRun, while the callback still runs below in that last frame.
  const Action eachFrame = mRun->eachFrame;
  if (hasArrived) {
    std::exchange(mRun, std::nullopt)->arrived();
    Idle();
    EndRun();
  }
  mLastRunPos = position;
  ++mRunFrames;
  eachFrame();
  return true;
}

void Enemy::MoveClipTo(Vec3 point, Action arrived) {
  LookAtPos(point);
  mRun.reset();
  mClipMove = Run{point, arrived, {}};
  StartRun(point);
}

void Enemy::UpdateClipMove() {
  // Its AI sends it on again once it has thawed.
  if (mIsFreeze) {
    mClipMove.reset();
    return StopAgent();
  }
  ShowRun();
  const Vec3 target = mClipMove->target;
  // Within 0.6 of the target, 0.36 squared, the body is put exactly on it and the spot is
  // remembered. Farther off, it goes on while there is a path; without one the move ends where it
  // stands, still calling `arrived` but leaving no cover spot.
  if (SqrLength(Position() - target) <= kAtCover) {
    if (HasLiveAgent()) mAgent->Warp(target);
    mCoverSpot = target;
    SnapToCover();
  } else if (HasLiveAgent() && mAgent->HasPath()) {
    return;
  }
  std::exchange(mClipMove, std::nullopt)->arrived();
  Idle();
  EndRun();
}

void Enemy::Dodge(Action done, float distance) {
  if (State() == MissL || State() == MissR || (mDodgeTime && Time::Now() - *mDodgeTime < kDodgeCooldown))
    return EndDodge();

  mDodgeEnd = done;
  // Turned first, because the slide is measured along the body's own right.
  LookAtPlayer();
  const bool goesRight = Position().x > 0;
  const bool isLong = Utils::RandomRange(0, 2) == 1;
  if (isLong && BodyKindOf(Type).leaps) distance *= kLeapFactor;
  mAnimator.SetEnemyState(isLong ? (goesRight ? MissL2 : MissR2) : (goesRight ? MissL : MissR));
  mSlide = Slide{Position() + GetNode()->Right() * (goesRight ? distance : -distance), isLong};

  mDodgeTime = Time::Now();
  StopRoutine(mDodge);
  mDodge = After(Seconds(kDodgeTime), {this, &Enemy::EndDodge});
}

void Enemy::UpdateSlide() {
  const float elapsed = Time::Now() - *mDodgeTime;
  // Blends from the present position, not from the start, so the share applies to what is left: at
  // 0.5 seconds a short dodge covers half of it in one call, a long one (0.5 - 0.3) * 0.5 = 0.1.
  SetPosition(Lerp(Position(), mSlide->target, mSlide->isLong ? (elapsed - kLeapWindUp) * kLeapRate : elapsed));
  // Takes the agent along, since the position was set without it.
  if (HasLiveAgent()) mAgent->Warp(Position());
}

void Enemy::EndDodge() {
  // Cleared before the check below, so that a dying body does not slide on.
  mSlide.reset();
  // A boss that is going down is not dead yet, but must stay in its death clip.
  if (mIsDead || State() == DEAD) return;
  mAnimator.SetEnemyState(Idle0);
  mDodgeEnd();
}

}  // namespace kestrow
