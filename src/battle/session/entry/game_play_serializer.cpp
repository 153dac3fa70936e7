/*
 * Writes the running battle to a file and reads it back for a later resume. Saving gathers its
 * values from the stage's start parameters, the soldier and the player's battle records, and wraps
 * them with the app version. Loading goes the other way into a separate object, which replaces
 * `Data` only when everything in it has been read and accepted.
 */
#include "battle/session/entry/game_play_serializer.h"

#include <algorithm>

#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/entry/game_init_param.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "core/config/app_const.h"
#include "core/log.h"
#include "data/game_db.h"
#include "data/save/storage_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "data/tables/stage_rows.h"
#include "platform/native_util.h"

namespace kestrow {

Json GamePlaySerializer::SerializerData::ToJson() const {
  Json drops = Json::Array();
  for (const BaseItem& item : DropList) drops.Add(item.ToJson());
  return Json::Object({{"ChapterId", ChapterId},
                       {"StepId", StepId},
                       {"InputProperty", InputProperty.ToJson()},
                       {"SceneId", SceneId},
                       {"SkillIdList", kestrow::ToJson(SkillIdList)},
                       {"CurHp", CurHp},
                       {"DropList", drops}});
}

// Drops are appended to the list, so this expects a freshly made object, as `Load` gives it.
bool GamePlaySerializer::SerializerData::FromJson(const Json& json) {
  ChapterId = json.At("ChapterId").AsInt();
  StepId = json.At("StepId").AsInt();
  // The answer is held back until the end: the remaining keys are still read, and a missing one
  // throws even when the loadout is already known to be invalid.
  const bool isValid = InputProperty.FromJson(json.At("InputProperty"));
  SceneId = json.At("SceneId").AsInt();
  ReadJson(json.At("SkillIdList"), SkillIdList);
  CurHp = json.At("CurHp").AsInt();
  for (const Json& item : json.At("DropList").Items()) DropList.push_back(BaseItem::FromJson(item));
  return isValid && CheckValid();
}

bool GamePlaySerializer::SerializerData::CheckValid() const {
  const GameConfigManager& tables = GameConfigManager::Instance();
  // The step's range is tested before a stage id is built from it, so `MakeStageId` sees only 0 up
  // to `kStepsPerChapter` - 1. No skills at all is valid, since `all_of` accepts an empty list.
  return CurHp > 0 && tables.CfgChapter.Find(ChapterId) && StepId >= 0 && StepId < kStepsPerChapter &&
         tables.CfgChapterStage.Find(MakeStageId(ChapterId, StepId)) && tables.CfgScene.Find(SceneId) &&
         std::ranges::all_of(SkillIdList, [&](int id) { return tables.CfgSkill.Find(id) != nullptr; });
}

void GamePlaySerializer::Save() {
  const GamePlay* stage = Game::Stage();
  const Player* soldier = Game::Soldier();
  if (!stage || !soldier) return;
  const GameInitParam& param = *stage->InitParam;
  if (AppConst::IsActivityChapterId(param.ChapterId)) return Clear();

  // The loadout is the one taken when the battle began, not what is worn at this moment. `CurHp`
  // is the soldier's present health, apart from the loadout's `Hp`.
  const SerializerData data{.ChapterId = param.ChapterId,
                            .StepId = param.StepId,
                            .InputProperty = param.InputProperty,
                            .SceneId = stage->SceneGenerator.SceneId,
                            .SkillIdList = GameDB::Instance().PlayerBattleSkillProxy->mSkillSelectIdList,
                            .CurHp = soldier->CurHp,
                            .DropList = GameDB::Instance().PlayerBattleProxy->GetCurDropItemList()};
  const Json document = Json::Object({{"version", NativeUtil::GetVersion()}, {"data", data.ToJson()}});
  StorageUtil::Save(FileName, document.DumpIndented());
}

void GamePlaySerializer::Clear() { StorageUtil::Clear(FileName); }

bool GamePlaySerializer::Load() {
  try {
    // A missing file and an empty one are treated alike, and neither is logged as an error.
    const std::string text = StorageUtil::Load(FileName).value_or("");
    if (text.empty()) return false;
    const Json document = Json::Parse(text);
    SerializerData data;
    // The version must be a string but isn't compared with the running one; the file is judged by
    // its contents. The type tests come first, so `FromJson` gets nothing but an object.
    if (!document["version"].IsString() || !document["data"].IsObject() || !data.FromJson(document["data"]))
      return false;
    Data = std::move(data);
    return true;
  } catch (const std::exception& error) {
    // Broken JSON, missing keys and wrong types all end here. Ids that the tables don't know
    // return false above without a log line.
    Log::Error("load battle.data error: {}", error.what());
    return false;
  }
}

}  // namespace kestrow
