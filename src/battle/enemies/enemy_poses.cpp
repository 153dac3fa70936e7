/*
 * Turns an enemy's decisions into what the player sees and hears: a pose method sets a state on
 * mAnimator, and some also face the player, speak a line or move to the cover spot. Work that must
 * wait for a pose goes through After, and its callback looks at the enemy again, because it may
 * have died or changed its pose meanwhile.
 */
#include <algorithm>

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_sounds.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/utils.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using enum EnemyState;

constexpr std::string_view kTalkers[] = {"base", "hide", "ordinaryMoving", "grenade", "dodge", "shield", "gatling"};
/// The last is for drones alone.
constexpr EnemyState kIdles[] = {Idle0, Idle1, Idle2, Idle3};
constexpr float kReloadTime = 1.5f;
constexpr float kCrouchTime = 0.5f;
constexpr float kShortestClip = 0.05f, kMissingClipTime = 0.5f;

}  // namespace

void Enemy::Say(const char* line) const {
  if (std::ranges::count(kTalkers, ai->Type()) > 0) BattleSounds::Play(ESoundGroup::NPCDeath, Position(), line);
}

void Enemy::Idle() {
  LookAtPlayer();
  // Four poses for a body that hovers and three for any other, which keeps Idle3 out of the draw.
  const int choices = static_cast<int>(std::size(kIdles)) - (BodyKindOf(Type).hovers ? 0 : 1);
  mAnimator.SetEnemyState(kIdles[Utils::RandomRange(0, choices)]);
  Say(enemy_sound::kIdleLine);
}

void Enemy::Aim() {
  if (ai->Type() == "grenade") {
    Say(enemy_sound::kGrenadeLine);
  } else {
    Say(ai->Type() == "base" && ai->HasRockets() ? enemy_sound::kRocketLine : enemy_sound::kFireLine);
  }
  mAnimator.SetEnemyState(EnemyState::Aim);
  LookAtPlayer();
}

void Enemy::PutupWeapon() {
  LookAtPlayer();
  mAnimator.SetEnemyState(EnemyState::PutupWeapon);
}

void Enemy::Fire2Ani() {
  if (!IsSoldierDead()) mAnimator.Fire2();
}

void Enemy::Reload(bool isStanding, Action done) {
  mAnimator.SetEnemyState(isStanding ? ReloadStand : SquatReload);
  // An enemy that dies within these 1.5 seconds doesn't call done, so nothing that must happen in
  // any case may hang on it.
  After(Seconds(kReloadTime), [this, done] {
    if (!mIsDead) done();
  });
}

void Enemy::Hide() {
  // One that is down already must not play the way down again; from SquatLook it settles into
  // Squat half a second later.
  if (State() != Squat && State() != SquatLook) mAnimator.SetEnemyState(Stand2Squat);
  SnapToCover();
  After(Seconds(kCrouchTime), [this] {
    // After a short wait it may have risen again by now.
    if (State() == Stand2Squat || State() == SquatLook) mAnimator.SetEnemyState(Squat);
  });
}

void Enemy::HideLook() {
  mAnimator.SetEnemyState(SquatLook);
  SnapToCover();
}

void Enemy::SnapToCover() {
  if (mCoverSpot) SetPosition(*mCoverSpot);
}

float Enemy::ClipTime(std::string_view clip) const { return Utils::GetAniTime(mAnimator.ani(), clip); }

float Enemy::GetAniTime(std::string_view clip) const {
  const float time = ClipTime(clip);
  // A clip of 0.02 seconds counts as missing and reads as 0.5, so that a wait for it still lasts a
  // moment.
  return time < kShortestClip ? kMissingClipTime : time;
}

void Enemy::UpdateAniSpeed(float factor) {
  mAnimator.SetAniSpeed(mIsFreeze ? 0 : mSlowPercent * mRunSpeedPercent * mRunSpeed * factor);
}

}  // namespace kestrow
