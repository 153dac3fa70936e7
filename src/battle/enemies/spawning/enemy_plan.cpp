/*
 * Turns rows of the enemy tables into the plan of a stage. `Load` draws one group id from a
 * library row, fetches that group, and has `LoadGroup` parse its text columns into steps, a timed
 * wave and a bonus list. Those lists hold one id per individual, so whoever works them off needs
 * no counts. A missing row or a malformed library list gives an empty plan.
 */
#include "battle/enemies/spawning/enemy_plan.h"

#include "battle/enemies/enemy_table_reader.h"
#include "core/log.h"
#include "core/util/cast_util.h"
#include "core/util/fields_op_util.h"
#include "core/util/random_util.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {
namespace {

// The highest column number asked for, so a group's steps are sought in `enemyList1` to
// `enemyList50`.
constexpr int kMostSteps = 50;

std::vector<int> ParseNumbers(std::string_view text) {
  std::vector<int> numbers;
  // A full-width comma separates numbers just as a plain one does.
  for (const std::string& part : Split(ReplaceAll(text, "，", ","), ',')) numbers.push_back(CastUtil::ParseInt(part));
  return numbers;
}

/// The numbers of each piece. Braces and bars both end a piece.
std::vector<std::vector<int>> ParsePieces(std::string_view text) {
  std::vector<std::vector<int>> pieces;
  // "{101,2}|{205,1}" becomes " 101,2|| 205,1|"; the blank pieces this leaves are dropped below.
  for (const std::string& piece : Split(ReplaceAll(ReplaceAll(text, "{", " "), "}", "|"), '|')) {
    if (!TrimView(piece).empty()) pieces.push_back(ParseNumbers(piece));
  }
  return pieces;
}

void SortByKind(std::string_view items, EnemyStepData& into) {
  for (const int id : EnemyStepLoader::ParseItems(items)) {
    (EnemyUtil::ParseEnemyType(id) == EnemyKind::Vehicle ? into.VehicleList : into.EnemyList).push_back(id);
  }
}

std::vector<int> ParsePassengers(const EnemyGroupData& group) {
  std::vector<int> passengers;
  for (const std::vector<int>& piece : ParsePieces(group.enemyOnVehicle)) {
    for (const int id : piece) {
      if (EnemyUtil::ParseEnemyType(id) == EnemyKind::Person) {
        passengers.push_back(id);
      } else {
        Log::Error("ItemGroup 定时生怪 车上生车了：{} enemyId = {} kind = Vehicle", group.id, id);
      }
    }
  }
  return passengers;
}

}  // namespace

int EnemyFixedData::RandomOneEnemyOnVehicle() const {
  return EnemyOnVehicleList.empty() ? 0 : RandomUtil::RandomIntList(EnemyOnVehicleList);
}

std::vector<int> EnemyStepLoader::ParseItems(std::string_view text) {
  std::vector<int> ids;
  for (const std::vector<int>& item : ParsePieces(text)) {
    // "{101,2}|{205,1}" yields 101, 101, 205. The count must be tested before the cast, which
    // would turn a negative one into a huge size.
    if (item.size() == 2 && item[1] > 0) ids.insert(ids.end(), static_cast<size_t>(item[1]), item[0]);
  }
  return ids;
}

std::vector<int> EnemyStepLoader::LoadLib(int libId) {
  const EnemyLibData* library = Tables().CfgEnemyLib[libId];
  if (!library) return {};
  const std::string_view text = TrimView(library->enemyGroupList);
  if (!text.starts_with('{') || !text.ends_with('}')) {
    Log::Error("EnemyLib.xlsx format invalid. id: {}", libId);
    return {};
  }
  std::vector<int> groups = ParseNumbers(ReplaceAll(ReplaceAll(text, "{", ""), "}", ""));
  std::erase(groups, 0);
  return groups;
}

EnemyPlan EnemyStepLoader::LoadGroup(const EnemyGroupData& group) {
  EnemyPlan plan;
  for (int number = 1; number <= kMostSteps; ++number) {
    const std::string items = FieldsOpUtil::GetFieldString(group, fmt::format("enemyList{}", number));
    // Empty columns leave no gap: text in columns 1 and 3 alone gives the steps 0 and 1.
    if (items.empty()) continue;
    EnemyStepData& step = plan.steps.emplace_back();
    SortByKind(items, step);
    RandomUtil::RandomList(step.EnemyList);
    RandomUtil::RandomList(step.VehicleList);
  }
  if (!group.enemyListFixedTime.empty()) {
    SortByKind(group.enemyListFixedTime, plan.fixed);
    // Passengers are read only for a group that has a timed wave to carry them.
    plan.fixed.EnemyOnVehicleList = ParsePassengers(group);
  }
  plan.bonus = ParseItems(group.bonusList);
  return plan;
}

EnemyPlan EnemyStepLoader::Load(int libId) {
  const std::vector<int> groups = LoadLib(libId);
  // The draw needs at least one id, hence the test for an empty list first.
  const EnemyGroupData* group = groups.empty() ? nullptr : Tables().CfgEnemyGroup[RandomUtil::RandomIntList(groups)];
  return group ? LoadGroup(*group) : EnemyPlan();
}

}  // namespace kestrow
