/*
 * Lists the columns of the run's skills, buffs, battle exp and tutorial offers, and makes a row
 * struct from each list. Member names come straight from the lists, so odd spellings such as
 * `coler` and `radomRate` are the ones that code must use.
 */
#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_SKILL_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, skillName) FIELD(std::string, skillIcon) FIELD(std::string, skillDesc) \
  FIELD(int, coler) FIELD(int, scoreNum) FIELD(int, buffType) FIELD(int, skillIdentify) \
  FIELD(std::vector<int>, frontSkills) FIELD(int, skillValue) FIELD(std::vector<int>, skillClassify) \
  FIELD(int, relateBuffId) FIELD(int, togetherRate) FIELD(int, radomRate) FIELD(int, combatRate) \
  FIELD(int, limit) FIELD(int, chapter) FIELD(std::string, airdropSkills)
/// A skill offered during a run.
struct SkillData { KESTROW_RECORD(SkillData, KESTROW_SKILL_ROW) };

// A condition has one parameter column, while an effect has two and a duration; a condition that
// takes a second number would need a new column.
#define KESTROW_BUFF_ROW(FIELD) \
  FIELD(int, id) FIELD(int, targetType) FIELD(int, conditionType) FIELD(float, conditionParam) \
  FIELD(int, effectType) FIELD(float, effectParam) FIELD(float, effectParam2) FIELD(float, effectDuration) \
  FIELD(float, cd)
/// A conditional buff.
struct BuffData { KESTROW_RECORD(BuffData, KESTROW_BUFF_ROW) };

// `battleExp` is an `int`, unlike the `Decimal` exp of the player levels, so its values must fit
// that type.
#define KESTROW_BATTLE_EXP_ROW(FIELD) \
  FIELD(int, id) FIELD(int, battleExp)
/// The battle exp of one run level.
struct BattleExpData { KESTROW_RECORD(BattleExpData, KESTROW_BATTLE_EXP_ROW) };

#define KESTROW_GUIDE_SKILL_SELECT_ROW(FIELD) \
  FIELD(int, id) FIELD(std::vector<int>, skill1) FIELD(std::vector<int>, skill2) FIELD(std::vector<int>, skill3) \
  FIELD(std::vector<int>, RepeatSkill1) FIELD(std::vector<int>, RepeatSkill2) \
  FIELD(std::vector<int>, RepeatSkill3)
/// The skill offers of the tutorial.
struct GuideSkillSelectData { KESTROW_RECORD(GuideSkillSelectData, KESTROW_GUIDE_SKILL_SELECT_ROW) };
// clang-format on

}  // namespace kestrow
