/*
 * Carries one buff through its states: idle, in effect, and cooling down if it has a cooldown. Its
 * condition calls `StartEffect`, which writes the soldier's numbers through `ChangeStats` and asks
 * for heals and other single gifts through `Grant`. `FinishEffect`, called by `Tick` when the
 * duration is over or by the condition, takes numbers out again but not the gifts. `Count` is the
 * number of stacks; those written at the start and those gained during the effect have to add up
 * to what the finish removes.
 */
#include "battle/progression/buffs/buff_item.h"

#include "base/rounding.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/player/stats/buff_property.h"
#include "data/game_db.h"
#include "data/tables/skill_rows.h"

namespace kestrow {
namespace {

using namespace EffectEvent;
using Effect = BuffEffectType;

/// The argument of `EVENT_PLAYER_HEAD_ICON_ANIM`.
enum HeadIcon { kHealInCover = 1, kHealAfterStage = 2 };

enum class Moment { Start, Stack, Finish };

/// Puts one stack of a buff into the soldier's numbers, or at the finish takes it out.
class StatWriter {
 public:
  StatWriter(const BuffItem& buff, Moment moment) : mBuff(buff), mMoment(moment) {}

  // One table serves both directions: the helpers look at the moment, and `Add` puts in or takes
  // out the same value. An effect that goes through `Add` therefore needs one case and undoes
  // itself.
  void Write() const {
    using enum Effect;
    const Effect own = mBuff.EffectType;
    const float p1 = mBuff.EffectParam;
    const float p2 = mBuff.EffectParam2;
    // clang-format off
    switch (own) {
      case AttackFactor: case HeadshotDamageFactorFactor: case CritRateFactor: case CritDamageFactorFactor:
      case ShootSpeedFactor: case CartridgeCapacityFactor: case DiffusionFactor: case HpFactor: case DefendFactor:
      case LevelUpAddExpFactor: case CritRate: case KORate: case EnemyDropCoinRateAddition:
      case EnemyDropCurePropRateAddition: case HeadShotRate: case Bomb_RestoreCDReduce: case FullHPAttackFactorAddition:
      case ToBossAttackFactorAddition: case BossDamageDefendAddition: case BombDamageDefendAddition:
      case ReviveInvincibleTimeAddition: case ThrowGrenadeDamageAdditionForAWhile:
      case CritHitShootSpeedAdditionForAWhile:
        return Add(own, p1);
      case AttackFactorAddition: case ShootSpeedFactorAddition: case CritRateAddition:
        // The row holds a whole factor and only its excess over 1 is added: 1.25 adds 0.25.
        return Add(own, p1 - 1);
      case BulletReflectionAbility: case BombFissionAbility:
        return Add(own, std::trunc(p1));
      case PenetrateAbility: case Bomb_Fire: case Bomb_Thunderbolt: case Bomb_Erosion: case Bomb_EnhangceDamage:
      case Bomb_Freeze: case EnableAutoInvincible2: case BulletCollide: case IncreaseLucky:
      case IncreasePlayerBulletSpeed: case DecreaseEnemyBulletSpeed: case ElementFireAdd: case ElementFireBurst:
      case ElementThunderboltAdd: case ElementThunderboltBurst: case ElementFreezeAdd: case ElementFreezeBurst:
      case ElementDarkAdd: case ElementDarkBurst: case GrenadeFire: case GrenadeThunderbolt: case GrenadeFreeze:
      case GrenadeDark: case ElementSkillSettle: case ElementSkillAbsorb: case ElementSkillDiscipleI:
      case ElementSkillDiscipleII: case AddDefendWhenNotInShelter:
        return Add(own, 1);

      case AttackFactorAndShootSpeedFactor: Add(AttackFactor, p1); return Add(ShootSpeedFactor, p2);
      case CartridgeCapacityFactorAndAttackFactor: Add(CartridgeCapacityFactor, p1); Add(AttackFactor, p2); return Tag();
      // The finish takes back the shooting speed but not the shorter reload.
      case ShootSpeedFactorAndReloadTimeFactor: Add(ShootSpeedFactor, p1); return ShortenReload(p2);
      case CritRateFactorAndCritDamageFactorFactor: Add(CritRateFactor, p1); return Add(CritDamageFactorFactor, p2);
      case DiffusionFactorAndHeadshotDamageFactorFactor: Add(DiffusionFactor, p1); return Add(HeadshotDamageFactorFactor, p2);

      // `p2` is a factor and loses its 1, while `p1` is stored beside it as the parameter: a `p1`
      // of 0.5 and a `p2` of 1.3 give the value 0.3 and the parameter 0.5.
      case TargetHpLessAttackFactorAddition: case TargetHpMoreAttackFactorAddition: return Hold(p2 - 1, p1);
      case ProbabilityMultiBullet: return Hold(std::trunc(p2), p1);
      case HitTargetCountWhenAimingAttackFactorAddition: return Hold(p2 - 1, std::trunc(p1));
      case ShootingTimeDefendFactorAddition: case ShootingTimeAttackFactorAddition: return Hold(p2, p1);

      case ReloadTimeFactor: return ShortenReload(p1);
      case BulletBomb: Add(own, p2); return Param(p1);
      case ImpendingDeathRecoverHpPercent: return AddCharge(p1);
      default: return;
    }
    // clang-format on
  }

 private:
  bool IsFinish() const { return mMoment == Moment::Finish; }

  void Add(Effect effect, float value) const {
    IsFinish() ? mStats.RemoveValue(mTarget, effect, value) : mStats.AddValue(mTarget, effect, value);
  }

  void Param(float value) const {
    if (!IsFinish()) mStats.SetParam(mTarget, mBuff.EffectType, value);
  }

  /// Of several such buffs only the best counts.
  void Hold(float value, float param) const {
    if (IsFinish()) return mStats.ClearValue(mTarget, mBuff.EffectType);
    mStats.SetValue(mTarget, mBuff.EffectType, value, BuffProperty::ValueUseRule::Bigger);
    Param(param);
  }

  /// For good: the finish does not take it back.
  void ShortenReload(float factor) const {
    // Stacks multiply: two with 0.9 leave 0.81 of the time.
    if (!IsFinish()) mStats.MulValue(mTarget, Effect::ReloadTimeFactor, factor);
  }

  void Tag() const {
    IsFinish() ? mStats.RemoveTag(BuffTag::NewBulletEffect) : mStats.AddTag(BuffTag::NewBulletEffect);
  }

  /// The parameter counts the charges, which the soldier uses up.
  void AddCharge(float share) const {
    if (IsFinish()) return;
    const Effect own = mBuff.EffectType;
    mMoment == Moment::Start ? mStats.SetValue(mTarget, own, share, BuffProperty::ValueUseRule::Bigger)
                             : Add(own, share);
    // Every stack written brings one charge: from none, a start with two stacks gives two, and one
    // gained later makes three.
    Param(mStats.IsHaveParam(mTarget, own) ? mStats.GetParam(mTarget, own) + 1 : 1);
  }

  const BuffItem& mBuff;
  const Moment mMoment;
  BuffProperty& mStats = mBuff.Stats;
  const BuffTargetType mTarget = mBuff.TargetType;
};

/// Changes the numbers, and tells the soldier of those that he does not read live.
void ChangeStats(const BuffItem& buff, Moment moment, int stacks) {
  // The numbers are written before the events go out, so that a listener that reads them finds the
  // new ones.
  for (int stack = 0; stack < stacks; ++stack) StatWriter(buff, moment).Write();
  if (buff.EffectType == Effect::HpFactor) BuffEventCenter::TriggerEffect(EVENT_MAX_HP_CHANGED);
  if (buff.EffectType == Effect::CartridgeCapacityFactor ||
      buff.EffectType == Effect::CartridgeCapacityFactorAndAttackFactor) {
    BuffEventCenter::TriggerEffect(EVENT_CARTRIDGE_CAPACITY_CHANGED);
  }
}

/// The effects that happen once, and that the finish does not undo.
void Grant(const BuffItem& buff, int stacks) {
  const float amount = buff.EffectParam * static_cast<float>(stacks);
  const bool isStolen = buff.ConditionType == BuffConditionType::KillTargetAndHaveAChance;
  const AddHpType look = isStolen ? AddHpType::RedAddHp : AddHpType::GreenAddHp;
  switch (buff.EffectType) {
    case Effect::RecoverHpPercent: return BuffEventCenter::TriggerEffect(EVENT_ADD_HP_BY_PERCENT, look, amount);
    // Rounded up after the stacks are multiplied in: 2.5 with 3 stacks is 7.5 and heals 8.
    case Effect::RecoverHp: return BuffEventCenter::TriggerEffect(EVENT_ADD_HP_BY_VALUE, look, CeilToInt(amount));
    case Effect::ReviveAndAddHp: return BuffEventCenter::TriggerEffect(EVENT_REVIVE_AND_ADD_HP_BY_PERCENT, amount);
    case Effect::AddShelterPointPercent: return BuffEventCenter::TriggerEffect(EVENT_ADD_SHELTER_POINT_PERCENT, amount);
    case Effect::AddShelterPoint:
      // Here each stack is cut first: 2.5 with 3 stacks gives 6 points, not 7.
      return BuffEventCenter::TriggerEffect(EVENT_ADD_SHELTER_POINT, stacks * TruncToInt(buff.EffectParam));
    case Effect::TriggerInvincible1:
      return BuffEventCenter::TriggerEffect(EVENT_TRIGGER_INVINCIBLE_1, buff.EffectParam, buff.EffectParam2);
    case Effect::AddFreeRevice: return DB().PlayerBattleProxy->AddFreeReviveNum(stacks);
    default: return;
  }
}

void ShowWhereHealComesFrom(const BuffItem& buff, const Ref<Node>& victim) {
  if (buff.EffectType != Effect::RecoverHpPercent && buff.EffectType != Effect::RecoverHp) return;
  if (buff.ConditionType == BuffConditionType::FinishStage) {
    Events().Trigger(EventName::EVENT_PLAYER_HEAD_ICON_ANIM, kHealAfterStage);
  } else if (buff.ConditionType == BuffConditionType::KillTargetAndHaveAChance) {
    Events().Trigger(EventName::EVENT_PLAYER_ADD_HP_FROM_TARGET, victim);
  }
}

}  // namespace

BuffItem::BuffItem(BuffProperty& stats, const BuffData& row)
    : Stats(stats),
      TargetType(static_cast<BuffTargetType>(row.targetType)),
      ConditionType(static_cast<BuffConditionType>(row.conditionType)),
      ConditionParam(row.conditionParam),
      EffectType(static_cast<BuffEffectType>(row.effectType)),
      EffectParam(row.effectParam),
      EffectParam2(row.effectParam2),
      MaxDuration(row.effectDuration),
      MaxCD(row.cd),
      Condition(BuffConditionDef::Make(ConditionType, *this)) {
  // `Init` waits for the body, when all members are set, because a condition such as `BCWorkNow`
  // starts the effect from it. An unknown condition type leaves null, and such a buff is held
  // without starting.
  if (Condition) Condition->Init();
}

void BuffItem::Enter(State state) {
  mState = state;
  // One clock serves both the effect and the cooldown, so each state has to begin at 0.
  mTimeInState = 0;
}

void BuffItem::StartEffect(Ref<Node> victim) {
  if (!IsIdle()) return;
  // The state changes before anything is written, so an event raised from below finds the buff
  // busy and cannot start it a second time.
  Enter(State::InEffect);
  ChangeStats(*this, Moment::Start, Count);
  ShowWhereHealComesFrom(*this, victim);
  Grant(*this, Count);
  // With a duration of 0 the numbers go in and straight out, the gifts stay and any cooldown
  // begins. A negative duration matches neither this test nor the one in `Tick`, so the effect
  // lasts until its condition ends it.
  if (MaxDuration == 0) FinishEffect();
}

void BuffItem::FinishEffect() {
  if (!IsInEffect()) return;
  Enter(MaxCD > 0 ? State::CoolingDown : State::Idle);
  // Takes out as many stacks as went in: a start with 2 and one more during the effect make 3.
  ChangeStats(*this, Moment::Finish, Count);
}

void BuffItem::AddOne() {
  // During a cooldown the stack is only counted, and takes hold at the next start.
  ++Count;
  if (IsInEffect()) {
    ChangeStats(*this, Moment::Stack, 1);
    Grant(*this, 1);
  } else if (IsIdle() && Condition) {
    Condition->Restart();
  }
}

void BuffItem::Tick(float deltaTime) {
  if (IsInEffect() && MaxDuration > 0 && (mTimeInState += deltaTime) >= MaxDuration) FinishEffect();
  // An effect that has just ended above starts its cooldown in this same frame, with the whole
  // `deltaTime` counted.
  if (IsInCD() && (mTimeInState += deltaTime) >= MaxCD) Enter(State::Idle);
  // Comes last, so that a condition can start the buff in the very frame in which it turns idle.
  if (Condition) Condition->Tick(deltaTime);
}

void BuffItem::Prepare() const {
  if (EffectType == Effect::RecoverHpPercent) Events().Trigger(EventName::EVENT_PLAYER_HEAD_ICON_ANIM, kHealInCover);
}

}  // namespace kestrow
