/*
 * Decides how an enemy reacts to strikes, lasting effects, shocks and rage. BeHitted first sorts
 * out strikes that cannot count, then weighs the blow, lets the body react as a survivor or a
 * victim, and takes the HP last. Effects and rage mostly set flags and factors that other calls
 * read later, such as the speed of the next run. Flinches and staggers are timed by their clips
 * and give the pose back or call back when these end.
 */
#include <algorithm>

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_sounds.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/utils.h"
#include "core/util/random_util.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using enum EnemyState;

// OnSurvived skips the flinch in these states. On a controller without a flinching layer it would
// overwrite "state" and so break off the shot or the sidestep.
constexpr EnemyState kTooBusyToFlinch[] = {StandFire, Fire2, Aim, MissL, MissR, MissL2, MissR2};

/// A figure's flinch: as a state of the whole body, and as the number of the flinching layer.
struct BodyFlinch {
  EnemyState state;
  int overlay;
};
constexpr BodyFlinch kBodyFlinches[] = {{HeadBeHit, 37},      {RLegBeHit, 32},      {LLegBeHit, 34},
                                        {LShoulderBeHit, 35}, {RShoulderBeHit, 36}, {TrunkBeHit, 33}};
constexpr float kBodyFlinchTime = 0.6f;
// The flinching layer has index 2, so it exists only from three layers on.
constexpr int kLayersWithOverlay = 3;

/// Those of a body that is one collider, whose name begins with "jiang".
struct HullFlinch {
  const char* clip;
  int overlay;
};
constexpr HullFlinch kHullFlinches[] = {{"Behit01", 31}, {"Behit02", 32}, {"Behit03", 33}};

constexpr float kStunnedBossSpeed = 0.8f;
constexpr float kRageSpeed = 2;

std::string_view StruckName(const Strike& strike) {
  return strike.collider ? strike.collider->GetNode()->Name() : std::string_view();
}

}  // namespace

bool Enemy::BeHitted(const Strike& strike) {
  if (mIsDead) return true;
  if (IsSoldierDead()) return false;
  // The HP can be 0 before mIsDead is set, because the death is called for later; a strike in
  // between must not count as a second kill.
  if (CurHp <= 0 || (Game::Stage() && !Game::Stage()->IsAICanAttack())) return true;

  const BodyType part = Utils::GetBodyType(StruckName(strike));
  const Blow blow = Weigh(strike, strike.type,
                          {.isHeadshot = strike.specialHit || part == BodyType::Head,
                           .crossCent = strike.crossCent,
                           .splitNum = strike.splitNum,
                           .part = part,
                           .isDrone = strike.isDrone});
  // Compared with the HP that Suffer has not lowered yet: 40 damage on 40 HP kills, 39 does not.
  const bool kills = blow.result.Damage >= CurHp;
  kills ? OnKilled(blow) : OnSurvived(strike);
  Suffer(strike, blow);
  strike.onDamage(blow.result.Damage);
  return kills;
}

void Enemy::OnSurvived(const Strike& strike) {
  Confirm(Confirmation::Hit);
  if (!mIsStaggering && std::ranges::count(kTooBusyToFlinch, State()) == 0) Flinch(StruckName(strike));
}

void Enemy::OnKilled(const Blow& blow) {
  // Freezing paused the AI, and it is the AI that sees the HP run out and calls for the death, so
  // it has to go on first.
  if (mIsFreeze) SetFrozen(false);
  const BodyKind& body = BodyKindOf(Type);
  if (body.stopsWhenKilled) StopAgent();
  if (!body.criesWhenKilled) return;
  Confirm(blow.isHead ? Confirmation::HeadKill : Confirmation::Kill);
  static const std::string kDeathSound = enemy_sound::kDeath;
  BattleSounds::Play(ESoundGroup::NPCDeath, Position(), kDeathSound);
}

void Enemy::Flinch(std::string_view colliderName) {
  if (colliderName.starts_with("jiang")) {
    const HullFlinch flinch = RandomUtil::Pick(kHullFlinches);
    mAnimator.SetTempState(flinch.overlay);
    StartRoutine(DelayLayerDefault(ClipTime(flinch.clip)));
  } else if (mAnimator.GetLayerCount() >= kLayersWithOverlay) {
    // Picked at random, not by the part that was struck.
    mAnimator.SetTempState(RandomUtil::Pick(kBodyFlinches).overlay);
    StartRoutine(DelayLayerDefault(kBodyFlinchTime));
  } else {
    mAnimator.SetEnemyState(RandomUtil::Pick(kBodyFlinches).state);
  }
}

Routine Enemy::DelayLayerDefault(float seconds) {
  UpdateAniSpeed(mSlowPercent);
  // The controller gets one frame to take up the reaction before its number is cleared, so that it
  // does not start over. The layer stays visible until the time of the clip has passed.
  co_await NextFrame();
  mAnimator.ReturnLayer2Default();
  co_await Seconds(seconds);
  mAnimator.ReturnDefault();
  UpdateAniSpeed();
}

void Enemy::TakeDamage(EBehurtType type, int amount) {
  if (mIsDead || CurHp <= 0) return;
  // The zero direction means that a death by this damage gives the body no push.
  ApplyDamage(kZero, GetBody(), amount, type);
  // Goes on only when the HP have run out and the strike weighed last left sounds to confirm with.
  if (CurHp > 0 || !mLastSounds) return;
  CheckLastEnemySlow();
  if (!BodyKindOf(Type).isGift) Confirm(Confirmation::Kill);
}

void Enemy::UpdateBloodBar(EBehurtType type, int damage) const { ReportHp(GetBody(), type, damage); }

void Enemy::BeHurtted(Action done) {
  if (State() == Be25Hurt) return;
  mAnimator.ReturnDefault();
  mAnimator.SetEnemyState(Be25Hurt);
  mIsStaggering = true;
  mStaggerDone = std::move(done);
  // A missing clip has a time of 0, so the stagger then ends as soon as the timer can fire.
  After(Seconds(ClipTime("Be25Hurt")), mEndStagger);
}

void Enemy::EndStagger() {
  if (mIsDead) return;
  mStaggerDone();
  mIsStaggering = false;
}

void Enemy::TakeEffect(EffectType type, std::span<const float> args) {
  // Each effect reads the first number, so a list without one is ignored.
  if (args.empty()) return;
  switch (type) {
    case EffectType::Freeze: SetFrozen(args[0] != 0); break;
    case EffectType::Blindness: mIsBlind = args[0] != 0; break;
    case EffectType::Slow:
      // MoveTo multiplies this into the agent's speed when a run starts: 0.5 turns 3.5 into 1.75
      // if the other factors are 1.
      mSlowPercent = args[0];
      ai->SetHitMidPercent(mSlowPercent);
      break;
  }
}

void Enemy::SetFrozen(bool frozen) {
  mIsFreeze = frozen;
  frozen ? ai->Pause() : ai->Continue();
  UpdateAniSpeed();
}

void Enemy::BeEllectric() {
  IsEllectric = true;
  if (Rank() != EnemyType::Boss) return ai->AiBeEllectric();
  // A shock slows a boss instead of stopping it. The old factor is kept for OffEllectric: without
  // rage, 1 falls to 0.8 and returns to 1.
  mRunSpeedBeforeStun = mRunSpeed;
  mRunSpeed = mRunSpeed * kStunnedBossSpeed * mRunSpeedPercent;
}

void Enemy::OffEllectric() {
  IsEllectric = false;
  if (Rank() != EnemyType::Boss) return ai->AiEndBeEllectric();
  mRunSpeed = mRunSpeedBeforeStun * mRunSpeedPercent;
}

void Enemy::BeEllectricAni() {
  if (Rank() != EnemyType::Boss) {
    EndRun();
    mAnimator.SetEnemyState(BeLighting);
  }
  // Both moves are dropped without calling their `arrived`, for a boss too.
  mRun.reset();
  mClipMove.reset();
}

void Enemy::SetRage(bool raging) {
  raging ? ai->SetQuickTime() : ai->SetNormalTime();
  // IsRage reads this factor, so it must be above 1 during rage and no more than 1 otherwise.
  mRunSpeedPercent = raging ? kRageSpeed : 1;
  UpdateAniSpeed();
}

}  // namespace kestrow
