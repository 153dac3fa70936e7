/*
 * Turns drop tables into items in two steps. First the text of a stage's drop groups is rolled
 * into a list of bag ids, with one entry per drop; then each bag is opened and one of its slots is
 * drawn by weight. Stage battles and the FangZhi stages share both steps but differ in their odds:
 * battles add talent and blood bonuses, while FangZhi pools its many rolls. Opening bags for a
 * battle also writes to the save, since the first equipment drops are fixed and recorded, so the
 * same call can give different results.
 */
#include "battle/progression/enemy_drop_util.h"

#include <algorithm>
#include <map>

#include "base/random.h"
#include "base/rounding.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/log.h"
#include "core/util/fields_op_util.h"
#include "core/util/random_util.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/logic_util.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "data/tables/item_rows.h"
#include "data/tables/stage_rows.h"
#include "data/talents/player_talent_proxy.h"

namespace kestrow {
namespace {

constexpr float kCertain = 100;
constexpr int kPropSlots = 6;
constexpr int kEquipmentSlots = 65;
constexpr int kWeightScale = 10;
/// Counted as owned in every slot, in white pieces, so that an empty slot does not take every drop.
constexpr float kOwnedFloor = 40;

struct DropGroup {
  int id;
  float chance;
  int rolls;
};

// Reads groups such as "{12,30}{14,5,2}": an id, a chance in percent and an optional number of
// rolls, 1 if left out. The chance is required. Empty groups are skipped, and a brace that is
// never closed ends the reading.
std::vector<DropGroup> ParseGroups(std::string_view text) {
  std::vector<DropGroup> groups;
  for (size_t open, close = 0;
       (open = text.find('{', close)) != text.npos && (close = text.find('}', open)) != text.npos;) {
    const auto numbers = LogicUtil::StringToList<float>(text.substr(open + 1, close - open - 1), ',');
    if (numbers.empty()) continue;
    groups.push_back({TruncToInt(numbers[0]), numbers.at(1), numbers.size() > 2 ? TruncToInt(numbers[2]) : 1});
  }
  return groups;
}

// The comparison is strict, so a chance of 0 cannot win; one above 100 cannot lose.
bool Roll(float chance) { return chance > SharedRandom().Range(0.f, kCertain); }

template <class Row>
int Column(const Row& row, std::string_view name, int slot) {
  // Table slots are numbered columns counted from 1: "weight" and 3 read `weight3`.
  return FieldsOpUtil::GetFieldInt(row, fmt::format("{}{}", name, slot));
}

/// What the owned gear is worth in white pieces: three of one quality make one of the next.
struct OwnedGear {
  OwnedGear() {
    for (const auto& [uid, piece] : DB().PlayerEquipProxy->GetAllHaveEquipDic()) {
      if (!LogicUtil::IsEquipEquip(piece->EquipType())) continue;
      const auto steps = static_cast<float>(LogicUtil::GetQualityOrderIdByEquipQuality(piece->EquipQuality()));
      // A piece two steps above white counts as 3 × 3 = 9.
      const float worth = std::pow(3.f, steps);
      byType[piece->EquipType()] += worth;
      total += worth;
    }
  }

  // The less is owned of a type, the heavier it weighs. With 200 owned in total, a type holding
  // 160 gets 200 / 200 × 10 = 10, and one holding nothing gets 200 / 40 × 10 = 50. The minimum of
  // 1 keeps every type drawable, even when nothing is owned and the total is 0.
  int WeightOf(EquipType type) { return std::max(1, TruncToInt(total / (byType[type] + kOwnedFloor) * kWeightScale)); }

  std::map<EquipType, float> byType;
  float total = 0;
};

BaseItem OpenPropBag(const DropPropData& bag) {
  std::vector<int> weights;
  for (int slot = 1; slot <= kPropSlots; ++slot) weights.push_back(Column(bag, "weight", slot));
  // Places count from 0 and columns from 1. If no place can be drawn, the first slot is taken.
  const int slot = static_cast<int>(RandomUtil::RandomPlace(weights).value_or(0)) + 1;
  return {Column(bag, "propId", slot), Column(bag, "propCount", slot)};
}

std::optional<BaseItem> OpenEquipmentBag(const DropEquipmentData& bag, bool isPass) {
  OwnedGear owned;
  RandomUtil::Weighted<int> candidates;
  for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
    const int id = Column(bag, "equipmentId", slot);
    const EquipType type = LogicUtil::GetEquipType(id);
    // Unused slots and chips that are still locked do not take part in the draw.
    if (id == 0 || (LogicUtil::IsEquipChip(type) && !LogicUtil::CheckChipUnlock(type))) continue;
    if (LogicUtil::IsEquipEquip(type)) {
      // For wearable gear the table's own weight is not read; what the player owns decides.
      candidates.emplace_back(id, owned.WeightOf(type));
    } else {
      const bool isHalved = isPass && !DB().PlayerEquipProxy->IsDontHaveEquipId(id);
      // Scaling by 10 matches `WeightOf` and keeps the half in whole numbers: a weight of 5
      // becomes 50, or 25 when halved. Halving applies only to a piece already owned, in a chapter
      // already completed.
      candidates.emplace_back(id, Column(bag, "equipmentWeight", slot) * kWeightScale / (isHalved ? 2 : 1));
    }
  }
  if (const auto id = RandomUtil::RandomOne(candidates)) return BaseItem{*id, 1};
  Log::Error("Can't Random equipId  dropId is {}", bag.id);
  return std::nullopt;
}

std::optional<BaseItem> TakeFirstEquipmentDrop() {
  constexpr std::string_view kKey = KVKey::FirstEquipmentDropRecord;
  std::vector<int> given = ReadStoredList<int>(kKey, DB().PlayerKVProxy->Get(kKey));
  if (given.size() == AppConst::FirstDropEquipIds.size()) return std::nullopt;
  for (const int id : AppConst::FirstDropEquipIds) {
    // The fixed ids go out in the order of the list, each once. The record is stored before the
    // item is returned, so the next call moves on to the next id.
    if (std::ranges::count(given, id) > 0) continue;
    given.push_back(id);
    DB().PlayerKVProxy->Set(kKey, LogicUtil::ListToString(given));
    return BaseItem{id, 1};
  }
  return std::nullopt;
}

std::optional<BaseItem> GetBattleDropDataById(int dropId, int stageId) {
  if (!EnemyDropUtil::IsEquipBagId(dropId)) return EnemyDropUtil::GetDropDataByIdAndPass(dropId, false);
  // While fixed drops remain, they replace whatever the equipment bag would have given, and the
  // bag is not opened.
  if (const auto first = TakeFirstEquipmentDrop()) return first;
  const bool isPass = DB().PlayerChapterProxy->IsChapterComplete(LogicUtil::GetChapterByStageId(stageId));
  return EnemyDropUtil::GetDropDataByIdAndPass(dropId, isPass);
}

// Ids of 0 or less stand for no drop, and a bag that yields nothing is left out, so the result can
// be shorter than `dropIds`.
template <class Open>
std::vector<BaseItem> OpenEach(const std::vector<int>& dropIds, Open open) {
  std::vector<BaseItem> items;
  for (const int dropId : dropIds) {
    if (dropId <= 0) continue;
    if (const std::optional<BaseItem> item = open(dropId)) items.push_back(*item);
  }
  return items;
}

EnemyDropUtil::Odds BattleOdds(float bloodAddition) {
  const float talent = DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::EquipAddPct);
  // The talent is a fraction and is turned into percentage points here: 0.05 adds 5. The blood
  // bonus stays a fraction until `RandomDropId` scales it.
  return {.bloodAddition = bloodAddition, .talentEquipAddition = talent * kCertain};
}

}  // namespace

std::vector<int> EnemyDropUtil::RandomDropId(std::string_view possibility, const Odds& odds) {
  std::vector<int> ids;
  for (auto [id, chance, rolls] : ParseGroups(possibility)) {
    rolls *= odds.rolls;
    if (IsEquipBagId(id)) chance += odds.talentEquipAddition;
    // Only whole points count: 0.255 adds 25.
    if (id == AppConst::BloodPacketId) chance += std::trunc(odds.bloodAddition * kCertain);
    if (odds.isPooled) {
      // Pooling replaces many rolls by their expected number of drops. A chance of 25 with 10
      // rolls and a damping of 0.5 gives 125: one certain drop, then a single roll at 25 for
      // another. The average stays the same, with far less spread.
      float pooled = chance * static_cast<float>(rolls) * odds.damping;
      for (; pooled >= kCertain; pooled -= kCertain) ids.push_back(id);
      if (Roll(pooled)) ids.push_back(id);
    } else {
      for (int roll = 0; roll < rolls; ++roll) {
        if (Roll(chance * odds.damping)) ids.push_back(id);
      }
    }
  }
  return ids;
}

std::vector<int> EnemyDropUtil::DropEnemyItemIds(int stageId, int enemyCount, float bloodAddition) {
  const std::string& possibility = Tables().CfgChapterStage.At(stageId).enemyDropId;
  std::vector<int> ids;
  for (int enemy = 0; enemy < enemyCount; ++enemy) {
    std::ranges::copy(RandomDropId(possibility, BattleOdds(bloodAddition)), std::back_inserter(ids));
  }
  // The cap covers the whole stage and keeps the drops of the earliest enemies. Taking the smaller
  // size matters, because a larger one would pad the list with zeros.
  ids.resize(std::min(ids.size(), static_cast<size_t>(AppConst::MaxStageDropNum)));
  return ids;
}

std::vector<BaseItem> EnemyDropUtil::DropBossItem(int stageId, float bloodAddition) {
  const auto ids = RandomDropId(Tables().CfgChapterStage.At(stageId).bossDropId, BattleOdds(bloodAddition));
  return LogicUtil::CombineBaseItems(OpenBattleBags(ids, stageId));
}

std::vector<BaseItem> EnemyDropUtil::OpenBattleBags(const std::vector<int>& dropIds, int stageId) {
  return OpenEach(dropIds, [stageId](int dropId) { return GetBattleDropDataById(dropId, stageId); });
}

std::optional<BaseItem> EnemyDropUtil::GetDropDataByIdAndPass(int dropId, bool isPass) {
  if (IsEquipBagId(dropId)) {
    // An id that the table lacks gives no item instead of failing. `isPass` has no bearing on prop
    // bags.
    const DropEquipmentData* bag = Tables().CfgDropEquipment[dropId];
    return bag ? OpenEquipmentBag(*bag, isPass) : std::nullopt;
  }
  const DropPropData* bag = Tables().CfgDropProp[dropId];
  return bag ? std::optional(OpenPropBag(*bag)) : std::nullopt;
}

std::vector<BaseItem> EnemyDropUtil::DropFangZhiItems(int fangZhiStageId, int randomCount, bool isOnline) {
  // `randomCount` multiplies each group's own rolls, so a group with 2 rolls and a count of 30 is
  // pooled over 60.
  const Odds odds{.rolls = randomCount, .damping = isOnline ? 1 : AppConst::FangZhiOfflineDamping, .isPooled = true};
  return OpenEach(RandomDropId(Tables().CfgFangZhiStage.At(fangZhiStageId).dropBag, odds), DropChestItem);
}

std::vector<BaseItem> EnemyDropUtil::DropFangZhiBossItems(int fangZhiStageId) {
  // The boss column holds one bare bag id, with neither chance nor rolls, so the bag is opened
  // every time.
  return OpenEach({Parse<int>(Tables().CfgFangZhiStage.At(fangZhiStageId).bossDropBag)}, DropChestItem);
}

std::vector<int> EnemyDropUtil::GetFangZhiCanDropBagIds(int fangZhiStageId) {
  std::vector<int> ids;
  for (const DropGroup& group : ParseGroups(Tables().CfgFangZhiStage.At(fangZhiStageId).dropBag))
    ids.push_back(group.id);
  return ids;
}

// Lists what the bags contain without drawing. Weights and chip locks are not considered, and an
// item found in several slots or bags appears as often.
std::vector<int> EnemyDropUtil::GetDropBagItems(const std::vector<int>& bagIds) {
  std::vector<int> items;
  const auto list = [&items](const auto& bag, std::string_view column, int slots) {
    for (int slot = 1; slot <= slots; ++slot) {
      if (const int id = Column(bag, column, slot); id > 0) items.push_back(id);
    }
  };
  for (const int bagId : bagIds) {
    IsEquipBagId(bagId) ? list(Tables().CfgDropEquipment.At(bagId), "equipmentId", kEquipmentSlots)
                        : list(Tables().CfgDropProp.At(bagId), "propId", kPropSlots);
  }
  return items;
}

}  // namespace kestrow
