/*
 * Lists the columns of the equipment tables, from the pieces themselves to their strengthening,
 * bonus lines, suits and body skins, and makes a row struct from each list. The tables refer to
 * one another by id and not by pointer: a piece and a suit both name their bonus lines in
 * `transformationIds`. All pieces share one struct, so a row has the weapon columns whatever its
 * `type`. A column's type must not hold a bare comma, as in a pair of two types, since the
 * preprocessor would split it into two arguments.
 */
#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_EQUIPMENT_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chapter) FIELD(std::string, nameKey) FIELD(int, nameType) FIELD(int, type) \
  FIELD(float, attack) FIELD(float, defend) FIELD(float, hp) FIELD(int, weaponType) FIELD(int, subType) \
  FIELD(std::vector<int>, transformationIds) FIELD(std::string, icon) FIELD(int, fragmentCount) \
  FIELD(float, damageBonus) FIELD(int, blindageAttack) FIELD(float, explosionRange) FIELD(float, boomRange) \
  FIELD(float, explosionFalloff) FIELD(float, shootSpeed) FIELD(int, tripleFiringRate) FIELD(float, bulletDropG) \
  FIELD(int, ammo) FIELD(int, capacity) FIELD(float, recoveryTime) FIELD(float, maxAccuracy) \
  FIELD(float, diffusion) FIELD(float, recovery) FIELD(float, minAccuracy) FIELD(float, b_UpBase) \
  FIELD(float, b_UpModifier) FIELD(float, b_UpMax) FIELD(float, b_DecaySeconds) FIELD(int, skill) \
  FIELD(float, bulletSpeed) FIELD(int, effectsId) FIELD(std::string, effectsDesc) FIELD(std::string, model) \
  FIELD(std::string, model2) FIELD(std::string, model3) FIELD(int, weaponCamFOV) FIELD(float, weaponModelPosX) \
  FIELD(float, weaponModelPosY) FIELD(float, weaponModelPosZ) FIELD(float, weaponModelRotX) \
  FIELD(float, weaponModelRotY) FIELD(float, weaponModelRotZ) FIELD(std::string, weaponAnims) \
  FIELD(std::string, magModel) FIELD(std::string, muzzleFX) FIELD(std::string, bulletFX) \
  FIELD(std::string, shellFX) FIELD(std::string, hitFX) FIELD(std::string, hitFXGlass) \
  FIELD(std::string, hitFXMetal) FIELD(std::string, hitFXStone) FIELD(std::string, hitFXWood) \
  FIELD(std::string, weaponSound) FIELD(std::string, bulletSound) FIELD(std::string, dropEffects) \
  FIELD(std::string, dropShader) FIELD(int, magicDmgType) FIELD(float, magicDmg) FIELD(float, magicDmgRate) \
  FIELD(float, positionX) FIELD(float, positionY) FIELD(float, positionZ) FIELD(float, rotationX) \
  FIELD(float, rotationY) FIELD(float, rotationZ) FIELD(float, tujianPositionX) FIELD(float, tujianPositionY) \
  FIELD(float, tujianPositionZ) FIELD(float, tujianCamZ)
/// One equipment id: its base values, its weapon tuning and its look.
struct EquipmentData { KESTROW_RECORD(EquipmentData, KESTROW_EQUIPMENT_ROW) };

// The row with `level` 4 holds the price of going from 4 to 5, and its `attack`, `hp` and `defend`
// are the bonuses at level 5. Code that wants the bonuses of the present level must therefore look
// one row lower. `gold1` is a `Decimal`, while the other amounts are plain numbers.
#define KESTROW_EQUIPMENT_ENHANCEMENT_ROW(FIELD) \
  FIELD(int, id) FIELD(int, level) FIELD(int, quality) FIELD(Decimal, gold1) FIELD(int, stuff1) \
  FIELD(float, attack) FIELD(float, hp) FIELD(float, defend)
/// The price of leaving strengthen level `level`, and the bonuses at the next one.
struct EquipmentEnhancementData { KESTROW_RECORD(EquipmentEnhancementData, KESTROW_EQUIPMENT_ENHANCEMENT_ROW) };

// `id` is the number of the `EquipProperty`, so renumbering that enum means renumbering these rows
// too.
#define KESTROW_EQUIPMENT_PROPERTY_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, nameKey) FIELD(std::string, units) FIELD(bool, isShowInBaseProperty)
/// Name and unit of an `EquipProperty`.
struct EquipmentPropertyData { KESTROW_RECORD(EquipmentPropertyData, KESTROW_EQUIPMENT_PROPERTY_ROW) };

// Pieces and suits point here by `id`, so an id that changes must change in their
// `transformationIds` as well.
#define KESTROW_EQUIPMENT_TRANSFORMATION_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, nameKey) FIELD(int, propertyId) FIELD(int, buffId) FIELD(int, quality) \
  FIELD(float, addition) FIELD(int, additionType) FIELD(int, weight)
/// One bonus line of a piece, a talent or a suit.
struct EquipmentTransformationData { KESTROW_RECORD(EquipmentTransformationData, KESTROW_EQUIPMENT_TRANSFORMATION_ROW) };

// `count` and `transformationIds` are matched by index and need the same length. With `count` {2,
// 4} and `transformationIds` {11, 12}, two skins of the set grant 11 and four grant 12.
#define KESTROW_SUIT_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, name) FIELD(std::vector<int>, warmer) FIELD(std::vector<int>, shield) \
  FIELD(std::vector<int>, clothes) FIELD(std::vector<int>, face) FIELD(std::vector<int>, transformationIds) \
  FIELD(std::vector<int>, count)
/// A set of skins; collecting `count[i]` of them grants `transformationIds[i]`.
struct SuitData { KESTROW_RECORD(SuitData, KESTROW_SUIT_ROW) };

// The header of the table manager declares the row types by name ahead of these headers, so the
// lower-case `pretendedData` has to be spelled the same way in the table list.
#define KESTROW_PRETENDED_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, mianshi) FIELD(std::string, body) FIELD(std::string, hand) \
  FIELD(std::string, leg) FIELD(std::string, foot) FIELD(std::string, helmet) FIELD(std::string, armor)
/// The body parts that a body skin replaces; `mianshi` is the face mask.
struct pretendedData { KESTROW_RECORD(pretendedData, KESTROW_PRETENDED_ROW) };
// clang-format on

}  // namespace kestrow
