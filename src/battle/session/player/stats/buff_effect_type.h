/*
 * Defines the keys under which buff numbers are stored and read. A target and an effect together
 * pick one entry in BuffProperty. The effects form two ranges, factors from 0 and rates from 1001,
 * and BuffProperty refuses a value operation on a number outside them. The Begin and Limit members
 * set its array size and offsets, so they have to enclose their ranges exactly.
 */
#pragma once

namespace kestrow {

/// Whose numbers a buff changes.
enum class BuffTargetType { Begin = 1, Player = 1, UAV = 2, Limit = 3 };

/// What a buff changes. Factors multiply and are neutral at 1; rates (amounts, counts and flags)
/// add and are neutral at 0. The numbers are those of the buff table.
enum class BuffEffectType {
  // None shares number 0 with the start of the range, so it counts as a valid factor and has an
  // entry of its own.
  FactorBegin = 0,
  None = 0,
  AttackFactor = 1,
  HeadshotDamageFactorFactor = 2,
  CritRateFactor = 3,
  CritDamageFactorFactor = 4,
  ShootSpeedFactor = 5,
  CartridgeCapacityFactor = 6,
  ReloadTimeFactor = 7,
  DiffusionFactor = 8,
  HpFactor = 9,
  DefendFactor = 10,
  LevelUpAddExpFactor = 11,
  MagicDmgFacor_Fire = 12,
  MagicDmgFacor_Erosion = 13,
  MagicDmgFacor_Thunderbolt = 14,
  // The combined factors, 15 to 19, have their own entries. A value written here leaves
  // AttackFactor and ShootSpeedFactor as they were.
  AttackFactorAndShootSpeedFactor = 15,
  CartridgeCapacityFactorAndAttackFactor = 16,
  ShootSpeedFactorAndReloadTimeFactor = 17,
  CritRateFactorAndCritDamageFactorFactor = 18,
  DiffusionFactorAndHeadshotDamageFactorFactor = 19,
  // One past the last factor, and so also the number of factors: 20. A new factor goes before it
  // and moves it up.
  FactorLimit = 20,

  RateBegin = 1001,
  CritRate = 1001,
  AttackFactorAddition = 1002,
  ShootSpeedFactorAddition = 1003,
  CritRateAddition = 1004,
  PenetrateAbility = 1005,
  KORate = 1006,
  EnemyDropCoinRateAddition = 1007,
  EnemyDropCurePropRateAddition = 1008,
  AddFreeRevice = 1009,
  BulletReflectionAbility = 1010,
  AddShelterPoint = 1011,
  HeadShotRate = 1012,
  RecoverHpPercent = 1013,
  ReviveAndAddHp = 1014,
  TargetHpLessAttackFactorAddition = 1015,
  TargetHpMoreAttackFactorAddition = 1016,
  ProbabilityMultiBullet = 1017,
  HitTargetCountWhenAimingAttackFactorAddition = 1018,
  ShootingTimeDefendFactorAddition = 1019,
  ShootingTimeAttackFactorAddition = 1020,
  BombFissionAbility = 1021,
  Bomb_Fire = 1022,
  Bomb_Thunderbolt = 1023,
  Bomb_Erosion = 1024,
  Bomb_EnhangceDamage = 1025,
  Bomb_RestoreCDReduce = 1026,
  TriggerInvincible1 = 1027,
  EnableAutoInvincible2 = 1028,
  BulletCollide = 1029,
  IncreaseLucky = 1030,
  IncreasePlayerBulletSpeed = 1031,
  DecreaseEnemyBulletSpeed = 1032,
  FullHPAttackFactorAddition = 1033,
  ToBossAttackFactorAddition = 1034,
  Bomb_Freeze = 1035,
  ImpendingDeathRecoverHpPercent = 1036,
  BulletBomb = 1037,
  AddShelterPointPercent = 1038,
  BossDamageDefendAddition = 1039,
  BombDamageDefendAddition = 1040,
  ReviveInvincibleTimeAddition = 1041,
  ThrowGrenadeDamageAdditionForAWhile = 1042,
  CritHitShootSpeedAdditionForAWhile = 1043,
  // From here to 1051 the elements follow the order of ElementType, with Add before Burst. The
  // four grenade rates after them keep the same order.
  ElementFireAdd = 1044,
  ElementFireBurst = 1045,
  ElementThunderboltAdd = 1046,
  ElementThunderboltBurst = 1047,
  ElementFreezeAdd = 1048,
  ElementFreezeBurst = 1049,
  ElementDarkAdd = 1050,
  ElementDarkBurst = 1051,
  GrenadeFire = 1052,
  GrenadeThunderbolt = 1053,
  GrenadeFreeze = 1054,
  GrenadeDark = 1055,
  ElementSkillSettle = 1056,
  ElementSkillAbsorb = 1057,
  ElementSkillDiscipleI = 1058,
  ElementSkillDiscipleII = 1059,
  RecoverHp = 1060,
  AddDefendWhenNotInShelter = 1061,
  // One past the last rate. 1062 - 1001 gives 61 rates, which with the 20 factors makes 81 entries
  // for each target. Effects have to stay below 10000, or the keys from MakeKey would run into
  // those of the next target.
  RateLimit = 1062,
};

// Tags are counted and carry no value: one is present while its count is above 0.
enum class BuffTag { NewBulletEffect = 1 };

enum class ElementType { None, Fire, Thunderbolt, Freeze, Dark };
enum class ElementEffectType { Add, Burst, Grenade };

/// The look of a heal.
enum class AddHpType { None, GreenAddHp, RedAddHp };

}  // namespace kestrow
