/*
 * Lists the columns of the idle battle's enemies, skills and stages, and makes a row struct from
 * each list.
 */
#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_ENEMY_LIST4_MINI_ROW(FIELD) \
  FIELD(int, id) FIELD(int, enemyId) FIELD(int, unlockChapter)
/// An enemy of the idle battle.
struct EnemyList4MiniData { KESTROW_RECORD(EnemyList4MiniData, KESTROW_ENEMY_LIST4_MINI_ROW) };

// `hurt`, `speed`, `gold` and `exp` each have a `Base` and an `Addition` column, so a further
// effect of this kind needs two columns.
#define KESTROW_FANG_ZHI_SKILL_ROW(FIELD) \
  FIELD(int, id) FIELD(bool, isManual) FIELD(std::string, nameKey) FIELD(std::string, description) \
  FIELD(std::string, icon) FIELD(float, cd) FIELD(float, groupcd) FIELD(float, duration) FIELD(float, hurtBase) \
  FIELD(float, hurtAddition) FIELD(float, speedBase) FIELD(float, speedAddition) FIELD(float, goldBase) \
  FIELD(float, goldAddition) FIELD(float, expBase) FIELD(float, expAddition)
/// A skill of the idle battle.
struct FangZhiSkillData { KESTROW_RECORD(FangZhiSkillData, KESTROW_FANG_ZHI_SKILL_ROW) };

// The shared run macros make nine or ten columns at a time, so the three `property` and three
// `count` columns are written out.
#define KESTROW_FANG_ZHI_STAGE_ROW(FIELD) \
  FIELD(int, id) FIELD(int, stageId) FIELD(float, dropGold) FIELD(float, dropExp) FIELD(std::string, dropBag) \
  FIELD(std::string, bossDropBag) FIELD(int, property1) FIELD(int, property2) FIELD(int, property3) \
  FIELD(float, count1) FIELD(float, count2) FIELD(float, count3) FIELD(int, unlockSkill)
/// An idle stage and its income.
struct FangZhiStageData { KESTROW_RECORD(FangZhiStageData, KESTROW_FANG_ZHI_STAGE_ROW) };
// clang-format on

}  // namespace kestrow
