/*
 * Lists the columns of the enemy, enemy weapon, spawn and vehicle tables and makes a row struct
 * from each list. A list macro takes another macro as `FIELD` and applies it once a column, with
 * the type first and the name second, so a struct has no member list of its own to keep in step.
 * The table generator reads the same lists. The namespace does not scope the macros, so a list's
 * name must differ from those in the other row headers.
 */
#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_ENEMY_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, enemyName) FIELD(int, inMission) FIELD(int, enemyType) \
  FIELD(int, missionIndex) FIELD(std::string, AIType) FIELD(int, weaponID01) FIELD(int, weaponID02) \
  FIELD(int, weaponID03) FIELD(float, baseHP) FIELD(int, injureTimes) FIELD(int, hpLayer) FIELD(float, baseDef) \
  FIELD(float, baseDamage) FIELD(float, aimTime) FIELD(int, createType) FIELD(float, reloadTime) \
  FIELD(float, speedAdd) FIELD(float, unheadshotReduce) FIELD(std::string, targetSummon) FIELD(int, notFreezable) \
  FIELD(float, score) FIELD(std::string, enemyModel) FIELD(std::string, enemyAnimation) \
  FIELD(std::string, enemyDie)
/// One kind of enemy.
struct EnemyData { KESTROW_RECORD(EnemyData, KESTROW_ENEMY_ROW) };

// The backslashes join the list into one line before comments are removed, so a line comment
// inside it would swallow all the columns that follow.
#define KESTROW_ENEMY_WEAPON_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, nameKey) FIELD(int, weaponType) FIELD(float, attack) \
  FIELD(float, damageBonus) FIELD(int, blindageAttack) FIELD(float, explosionRange) FIELD(float, boomRange) \
  FIELD(float, explosionFalloff) FIELD(int, magCapital) FIELD(float, shootSpeed) FIELD(int, tripleFiringRate) \
  FIELD(float, bulletDropG) FIELD(int, ammo) FIELD(float, maxAccuracy) FIELD(float, diffusion) \
  FIELD(float, recovery) FIELD(float, minAccuracy) FIELD(int, skill) FIELD(float, bulletSpeed) \
  FIELD(int, effectsId) FIELD(std::string, effectsDesc) FIELD(std::string, model) FIELD(std::string, muzzleFX) \
  FIELD(std::string, bulletFX) FIELD(std::string, shellFX) FIELD(std::string, hitFX) \
  FIELD(std::string, hitFXGlass) FIELD(std::string, hitFXMetal) FIELD(std::string, hitFXStone) \
  FIELD(std::string, hitFXWood) FIELD(std::string, weaponSound) FIELD(int, magicDmgType) FIELD(float, magicDmg) \
  FIELD(float, magicDmgRate)
/// A weapon that enemies carry.
struct EnemyWeaponData { KESTROW_RECORD(EnemyWeaponData, KESTROW_ENEMY_WEAPON_ROW) };

// The runs paste a digit onto their stem: `enemyList` gives 1 to 9, `enemyList1` gives 10 to 19,
// and so on up to 49, with `enemyList50` added by hand. That makes 50 columns without a gap. The
// first run starts at 1, as there is no `enemyList0`.
#define KESTROW_ENEMY_GROUP_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, enemyListFixedTime) FIELD(std::string, enemyOnVehicle) \
  FIELD(std::string, bonusList) KESTROW_FIELDS_1_TO_9(FIELD, std::string, enemyList) \
  KESTROW_FIELDS_0_TO_9(FIELD, std::string, enemyList1) KESTROW_FIELDS_0_TO_9(FIELD, std::string, enemyList2) \
  KESTROW_FIELDS_0_TO_9(FIELD, std::string, enemyList3) KESTROW_FIELDS_0_TO_9(FIELD, std::string, enemyList4) \
  FIELD(std::string, enemyList50)
/// The spawn steps of a stage.
struct EnemyGroupData { KESTROW_RECORD(EnemyGroupData, KESTROW_ENEMY_GROUP_ROW) };

// `enemyGroupList` is text and not a `std::vector<int>`, so code that reads the row gets a string
// and not a list of numbers.
#define KESTROW_ENEMY_LIB_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, enemyGroupList)
/// The enemy groups that a stage chooses from.
struct EnemyLibData { KESTROW_RECORD(EnemyLibData, KESTROW_ENEMY_LIB_ROW) };

// Several columns, such as `AIType`, `baseHP` and `createType`, also stand in the enemy list, but
// the two lists are separate: a column added to one does not reach the other.
#define KESTROW_VEHICLE_ROW(FIELD) \
  FIELD(int, id) FIELD(int, inMission) FIELD(int, vehicleType) FIELD(int, missionIndex) \
  FIELD(std::string, vehicleName) FIELD(std::string, AIType) FIELD(float, baseHP) FIELD(float, VehicleHPRate) \
  FIELD(int, createType) FIELD(std::string, vehicleModel) FIELD(std::string, vehicleDie) \
  FIELD(std::string, sound)
/// An enemy vehicle.
struct VehicleData { KESTROW_RECORD(VehicleData, KESTROW_VEHICLE_ROW) };
// clang-format on

}  // namespace kestrow
