/*
 * Finds the table row behind an enemy id and answers questions about it, whether it is a person's
 * or a vehicle's. The constructors end in LoadFromId, which sets at most one of the two row
 * pointers; the getters then test the pointers in turn and fall back on a neutral value. The id
 * helpers read lists of ids and pick out or drop the ones whose row has the AI type walle.
 */
#include "battle/enemies/enemy_table_reader.h"

#include <algorithm>

#include "battle/enemies/ai/ai_base.h"
#include "battle/enemies/enemy_fighter.h"
#include "core/log.h"
#include "core/util/cast_util.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {
namespace {

bool IsWallE(int id) {
  const EnemyData* row = Tables().CfgEnemy[id];
  // An id without a row is simply no match.
  return row && row->AIType == "walle";
}

}  // namespace

std::vector<int> EnemyUtil::ParseIds(std::string_view text) {
  std::vector<int> ids;
  if (text.empty()) return ids;
  // The full-width semicolon counts as a plain one: "10001；10002;7" gives 10001, 10002 and 7.
  for (const std::string& piece : Split(ReplaceAll(text, "；", ";"), ';')) ids.push_back(CastUtil::ParseInt(piece));
  return ids;
}

int EnemyUtil::FindWallE(const std::vector<int>& ids) {
  const auto found = std::ranges::find_if(ids, IsWallE);
  return found == ids.end() ? 0 : *found;
}

std::vector<int> EnemyUtil::RemoveWallE(std::vector<int> ids) {
  std::erase_if(ids, IsWallE);
  return ids;
}

EnemyTableReader::EnemyTableReader(int id) { LoadFromId(id); }

EnemyTableReader::EnemyTableReader(const Human* fighter) {
  const auto* enemy = dynamic_cast<const EnemyFighter*>(fighter);
  // A fighter that is no enemy, or has no AI yet, leaves both pointers null without logging an
  // error.
  if (enemy && enemy->GetAI()) LoadFromId(enemy->GetAI()->GetDataID());
}

void EnemyTableReader::LoadFromId(int id) {
  if (EnemyUtil::ParseEnemyType(id) == EnemyKind::Vehicle) {
    mVehicleData = Tables().CfgVehicle[id];
  } else {
    mEnemyData = Tables().CfgEnemy[id];
  }
  if (!Valid()) Log::Error("全TM完了，消失的怪物：{}", id);
}

int EnemyTableReader::createType() const {
  return mEnemyData ? mEnemyData->createType : mVehicleData ? mVehicleData->createType : 0;
}

EnemyType EnemyTableReader::enemyType() const {
  // A vehicle's row isn't asked for a rank: it is of type Vehicle whatever else it holds.
  return mEnemyData     ? static_cast<EnemyType>(mEnemyData->enemyType)
         : mVehicleData ? EnemyType::Vehicle
                        : EnemyType::None;
}

std::string EnemyTableReader::enemyModel() const {
  return mEnemyData ? mEnemyData->enemyModel : mVehicleData ? mVehicleData->vehicleModel : "";
}

std::string EnemyTableReader::AIType() const {
  return mEnemyData ? mEnemyData->AIType : mVehicleData ? mVehicleData->AIType : "";
}

float EnemyTableReader::baseDef() const { return mEnemyData ? mEnemyData->baseDef : 0; }
float EnemyTableReader::unheadshotReduce() const { return mEnemyData ? mEnemyData->unheadshotReduce : 0; }
float EnemyTableReader::baseDamage() const { return mEnemyData ? mEnemyData->baseDamage : 0; }
// A vehicle is never freezable, since it has no person's row.
bool EnemyTableReader::Freezable() const { return mEnemyData && mEnemyData->notFreezable == 0; }

}  // namespace kestrow
