// The soldier's health and cover, his death and revival, and the times when nothing can hurt him.

#include <algorithm>

#include "base/rounding.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/fly_add_hp_from_target.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/cover/shlter.h"
#include "battle/session/stage_assets.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "core/time/coroutine_util.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kReviveInvincibleTime = 5.f;
// Each guard lasts 3 of every 18 seconds. The period runs from one start to the next, so the loop
// leaves 15 seconds between guards.
constexpr float kLoopInvincibleTime = 3.f;
constexpr float kLoopInvinciblePeriod = 18.f;
constexpr const char* kDrainEffect = "r:Effects/bulletFXs/shixuezhanshi_01";

/// How far to the right of the view a direction points, in degrees.
float GetDegree(const Vec3& direction) { return SignedAngle(Camera::Main()->GetNode()->Forward(), direction, kUp); }

// Looked up afresh on each call, so a cover that was replaced is never held on to. Null without a
// stage, a shelter node or a cover component on it.
Ref<Shlter> Cover() {
  const Ref<Node> place = Game::Stage() ? Game::Stage()->ShelterManager->GetPlayerShelter() : nullptr;
  return place ? place->GetComponentInChildren<Shlter>() : nullptr;
}

}  // namespace

// The one path by which damage and ordinary healing reach CurHp. The listeners hear of the change
// before it is made, and they get the sum before it is limited to MaxHp.
void Player::HPChange(AddHpType type, int change) {
  const int changed = SaturatingAdd(CurHp, change);
  BuffEventCenter::Trigger(BuffEvent::EVENT_HP_CHANGED, CurHp, MaxHp, changed, MaxHp);
  // The sum is taken again because a listener may have changed CurHp during the event.
  CurHp = std::min(SaturatingAdd(CurHp, change), MaxHp);
  if (change > 0 && type != AddHpType::None) {
    PlayEffect(type == AddHpType::RedAddHp ? "r:Effects/buff/heal_03" : "r:Effects/buff/heal", GetBodyPos());
  }
  if (CurHp < 0) CurHp = Game::Stage() && Game::Stage()->IsPlayerInvincible() ? 1 : 0;
  Hud().UpdateBlood(CurHp, MaxHp, false);
}

// Unlike OnAddHpByValue, this also heals between missions. Fractions are dropped: 0.25 of 1010
// gives 252.
void Player::AddBloodPercent(float percent) {
  if (!Dead) HPChange(AddHpType::GreenAddHp, TruncToInt(static_cast<float>(MaxHp) * percent));
}

float Player::GetBloodPercent() const {
  return MaxHp > 0 ? static_cast<float>(CurHp) / static_cast<float>(MaxHp) : 0.f;
}

void Player::OnAddHpByPercent(AddHpType type, float share) {
  OnAddHpByValue(type, PlayerProperty::WholePoints(share * static_cast<float>(MaxHp)));
}

void Player::OnAddHpByValue(AddHpType type, int amount) {
  if (mIsInMission && mCanAddSth && !Dead) HPChange(type, amount);
}

// A raised maximum also raises his health by the gain, while a lowered one only caps it. 80 of 100
// becomes 110 of 130 when the maximum grows to 130, but 60 of 60 when it falls to 60. A dead
// soldier gets the new maximum without any health.
void Player::OnMaxHpChanged() {
  if (!mCanAddSth) return;
  const int maximum = Property.MaxHp();
  if (!Dead) CurHp = std::min(CurHp + std::max(maximum - MaxHp, 0), maximum);
  MaxHp = maximum;
  Hud().UpdateBlood(CurHp, MaxHp, false);
}

// The position is copied now, so the callback does not need the target to exist when the effect is
// ready.
void Player::OnAddHpFromTarget(Ref<Node> target) {
  if (!target) return;
  const auto launch = [this, from = target->Position()](Ref<Node> wisp) {
    wisp->SetPosition(from);
    Node::Create("FlyAddHp")->AddComponent<FlyAddHpFromTarget>()->SetParam(from, GetNode(), {wisp, wisp->Clone()});
  };
  SpawnTemplate(kDrainEffect, {this, launch});
}

// Nothing is announced or shaken unless the hit can count. After that the order is damage, event,
// health, and then either the rescue by a buff or death.
void Player::BeHitted(Collider* hitPos, Human& owner, int crossCent, bool isBoomHurt) {
  const GamePlay* stage = Game::Stage();
  if (!stage || mIsWin || IsDead() || mNoHurt || GuideNoHert || stage->IsAllEnemySpawnedAndDead()) return;
  const float degree = GetDegree(owner.Position() - Position());
  BuffEventCenter::Trigger(BuffEvent::EVENT_BE_HIT);
  Utils::Shake(true);

  const BodyType part = hitPos ? Utils::GetBodyType(hitPos->GetNode()->Name()) : BodyType::Body;
  const HitDetails hit{
      .isHeadshot = part == BodyType::Head, .crossCent = crossCent, .part = part, .isBoomHurt = isBoomHurt};
  int damage = DamageCalculator::HitEnemy(owner, *this, hit).Damage;
  // In an invincible stage a killing blow does nothing, while a weaker one still hurts. With 100
  // health, 120 damage becomes 0 but 99 leaves him 1.
  if (stage->IsPlayerInvincible() && damage >= CurHp) damage = 0;
  Events().Trigger(EventName::EVENT_BE_HITTED, hitPos, &owner, damage, -degree);
  if (mIsFar) Body().BeHitted();
  HPChange(AddHpType::None, -damage);
  if (!IsDead()) return;

  if (!Property.IsImpendingDeathRecoverHpPercent()) return Die();
  Property.CostImpendingDeathRecoverHpPercent();
  const float restored = Property.GetImpendingDeathRecoverHpPercent() * static_cast<float>(MaxHp);
  // At least one point is restored, so a tiny share cannot spend the charge for nothing.
  HPChange(AddHpType::RedAddHp, std::max(PlayerProperty::WholePoints(restored), 1));
}

// The living enemies stay paused until Revive lets them continue. The rest of the death waits for
// the body to report back to OnDeathPlayed.
void Player::Die() {
  Dead = true;
  for (const Ref<Enemy>& enemy : Game::Stage()->GetAliveEnemy()) enemy->Pause();
  Events().Trigger(EventName::EVENT_F_CAMERA);
  Events().Trigger(EventName::EVENT_DEAD);
  Body().Dead({this, &Player::OnDeathPlayed});
}

/// A buff has two frames in which to bring him back.
void Player::OnDeathPlayed() {
  // The countdown starts before the event, because onReLife refuses to act without it and a
  // listener may call it at once.
  mCurDelayDead = StartRoutine(DelayDead());
  BuffEventCenter::Trigger(BuffEvent::EVENT_PLAYER_DEAD);
}

Routine Player::DelayDead() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Cleared before the event, so that a revival by onReLife comes too late from here on.
  mCurDelayDead = nullptr;
  Events().Trigger(EventName::EVENT_DEAD_OVER);
}

// Works only during the countdown and cancels it, so EVENT_DEAD_OVER is not sent. With 500 maximum
// health, a share of 0.5 gives 250, 0 gives 1 and 2 gives 500.
void Player::onReLife(float share) {
  if (!mCurDelayDead) return;
  StopRoutine(std::exchange(mCurDelayDead, nullptr));
  CurHp = Clamp(TruncToInt(share * static_cast<float>(MaxHp)), 1, MaxHp);
  Revive();
}

void Player::OnReviveSuccess() {
  CurHp = MaxHp;
  Revive();
}

// Both revivals end here. The caller sets CurHp first, since the blood bar is drawn from it.
void Player::Revive() {
  GamePlay& stage = *Game::Stage();
  for (const Ref<Enemy>& enemy : stage.GetAliveEnemy()) enemy->Continue();
  stage.EnemyManager->OnPlayerRevive();
  Dead = false;
  stage.ReloadPlayerShelter();
  // Follows the reload, so that the collected points go to the cover that is now in place.
  AddShelterHp(mShelterAdded);
  mShelterIsDead = false;

  Body().SetFull();
  Hud().UpdateBlood(CurHp, MaxHp, false);
  Body().Revive();
  PlayEffect("r:Effects/other/heroesNeverDie", Position());
  // ResetTime replaces whatever protection was left, even if that was longer.
  SetInvincibleByTime(kReviveInvincibleTime + Property.GetReviveInvincibleTimeAddition(), InvincibleOption::ResetTime);
  BuffEventCenter::Trigger(BuffEvent::EVENT_PLAYER_REVIVE);
}

// Asking also records the answer: once the cover is lost or missing, this stays true until Revive
// or the next mission start.
bool Player::GetShelterIsDead() {
  const Ref<Shlter> cover = Cover();
  return mShelterIsDead = mShelterIsDead || !cover || cover->CURRENTHP <= 0;
}

void Player::AddShelterHp(int add) {
  if (const Ref<Shlter> cover = Cover(); cover && add > 0) cover->Reinforce(add);
}

// The total is kept even without a cover, because OnMissionStart and Revive hand it to the cover
// of that moment.
void Player::OnAddShelterPoint(int amount) {
  mShelterAdded = SaturatingAdd(mShelterAdded, amount);
  AddShelterHp(amount);
}

void Player::OnAddShelterPointPercent(float share) {
  // Rounded up, so a small positive share still gives a point: 0.1 of 255 gives 26.
  OnAddShelterPoint(CeilToInt(share * static_cast<float>(Game::Stage()->GetMainSheterHpMaxPoint())));
}

// FillTime never shortens the protection and does not add to it: with 2 seconds left, a request
// for 3 gives 3. If he is already protected, only the timer changes and no second effect is
// spawned.
void Player::SetInvincibleByTime(float time, InvincibleOption option) {
  mInvincibleTimer = option == InvincibleOption::ResetTime ? time : std::max(mInvincibleTimer, time);
  if (mInvincibleTimer <= 0.f || std::exchange(mNoHurt, true)) return;
  Log::Info("[无敌] OnInvincibleStart");
  const auto wear = [this](Ref<Node> effect) {
    Log::Info("[无敌] create effect");
    // The effect may arrive after the protection has ended, or when he already wears one. It is
    // then destroyed at once.
    if (!mNoHurt || mNoHurtEffect) return effect->DestroyNow();
    mNoHurtEffect = effect;
    effect->SetParent(GetNode(), Keep::LocalPose);
  };
  SpawnTemplate("r:Effects/other/wudi_03", {this, wear});
}

// Counts down by the frame's time, so it has to run once a frame. mNoHurt falls only when the
// timer reaches 0.
void Player::TickInvincible() {
  if (!mNoHurt && mInvincibleTimer <= 0.f) return;
  mInvincibleTimer = std::max(mInvincibleTimer - Time::Delta(), 0.f);
  if (mInvincibleTimer > 0.f) return;
  mNoHurt = false;
  Log::Info("[无敌] OnInvincibleFinish");
  if (!mNoHurtEffect) return;
  Log::Info("[无敌] destroy effect");
  mNoHurtEffect->DestroyNow();
}

void Player::OnTriggerInvincible(float duration, float cooldown) {
  if (Time::Now() < mNextInvincibleTime) return;
  // The cooldown begins when the protection ends. Triggered at 100 with a duration of 2 and a
  // cooldown of 10, it works again at 112.
  mNextInvincibleTime = Time::Now() + duration + cooldown;
  SetInvincibleByTime(duration, InvincibleOption::FillTime);
}

// Each run books the next one with false. A start is ignored while the loop is working, so a new
// mission does not set off a second chain. An inactive node ends the chain and clears the flag for
// a later start.
void Player::LoopInvincible(bool start) {
  if (!GetNode()->IsActiveInTree()) {
    mLoopInvincibleWorking = false;
  } else if (Property.IsAutoInvicible2() && !(start && mLoopInvincibleWorking)) {
    mLoopInvincibleWorking = true;
    SetInvincibleByTime(kLoopInvincibleTime, InvincibleOption::FillTime);
    CoroutineUtil::StartDelayExec(kLoopInvinciblePeriod, {this, [this] { LoopInvincible(false); }});
  }
}

}  // namespace kestrow
