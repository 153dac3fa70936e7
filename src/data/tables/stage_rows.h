/*
 * Lists the columns of the chapters, their stages and the scenes these are played in, and makes a
 * row struct from each list. The tables are tied together by ids held in plain `int` columns, so
 * the structs themselves do not ensure that a row referred to exists.
 */
#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_CHAPTER_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, nameKey) FIELD(int, enemySpawnType) FIELD(std::string, icon) \
  FIELD(int, startStage) FIELD(int, endStage) FIELD(int, unlockNextChapter) FIELD(int, unlockHighChapter) \
  FIELD(std::string, bgm0) FIELD(std::string, bgm1) FIELD(int, groupId) FIELD(int, shelterHpPoint) \
  FIELD(int, principalLine)
/// A chapter.
struct ChapterData { KESTROW_RECORD(ChapterData, KESTROW_CHAPTER_ROW) };

// Chapter 3, step 12 has the id 3 * 1000 + 12 = 3012. Steps must stay below 1000: step 1000 of
// chapter 1 would get 2000, which is already the number for step 0 of chapter 2.
#define KESTROW_CHAPTER_STAGE_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chapterId) FIELD(int, stepId) FIELD(int, enemyDropGold) FIELD(int, playerExp) \
  FIELD(int, gamePlay) FIELD(float, enemyHpAddFactor) FIELD(float, enemyAttackAddFactor) \
  FIELD(int, RandomSkillCount) FIELD(float, VehicleBaseVolume) FIELD(float, enemyDefendAddFactor) \
  FIELD(float, fightingPower) FIELD(int, sceneGroupId) FIELD(int, battleExp) FIELD(int, stageType) \
  FIELD(int, enemyLibId) FIELD(std::string, enemyDropId) FIELD(std::string, bossDropId) \
  FIELD(std::string, stageReward) FIELD(int, ExploderCount) FIELD(float, EnemyFixedTime) FIELD(int, skipPoint)
/// A stage; its id is chapter * 1000 + step.
struct ChapterStageData { KESTROW_RECORD(ChapterStageData, KESTROW_CHAPTER_STAGE_ROW) };

// The first run gives `sceneId0` to `sceneId9` and the second, by pasting onto `sceneId1`, gives
// `sceneId10` to `sceneId19`: 20 columns, counted from 0.
#define KESTROW_SCENE_GROUP_ROW(FIELD) \
  FIELD(int, id) KESTROW_FIELDS_0_TO_9(FIELD, int, sceneId) KESTROW_FIELDS_0_TO_9(FIELD, int, sceneId1)
/// The scenes that a stage chooses from.
struct SceneGroupData { KESTROW_RECORD(SceneGroupData, KESTROW_SCENE_GROUP_ROW) };

#define KESTROW_SCENE_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, resName) FIELD(int, resType)
/// A stage scene.
struct SceneData { KESTROW_RECORD(SceneData, KESTROW_SCENE_ROW) };

#define KESTROW_SCENE_OBJECT_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, des) FIELD(int, type) FIELD(std::string, res)
/// A dynamic object of a stage layout.
struct SceneObjectData { KESTROW_RECORD(SceneObjectData, KESTROW_SCENE_OBJECT_ROW) };
// clang-format on

}  // namespace kestrow
