/*
 * Models one piece of equipment: its saved form, fragments, strengthening level, bonus lines,
 * properties and rating. The constructor looks the id up in the table and takes default bonus
 * lines and the fragment limit from its row; Deserialize builds on it, and Serialize writes the
 * matching record. Strength, Transform and SetOnlyUseBaseProperty change inputs of the property
 * sum, so each drops the cached result, and Propertys computes it again at the next request.
 */
#include "data/equipment/equip_item.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/equipment/equip_properties.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"

namespace kestrow {
namespace {

/// The strengthen rows of one quality are keyed below the next quality's.
constexpr int kStrengthenCountLimit = 1000;

}  // namespace

EquipItem::EquipItem(int64_t uid, int equipId, int strengthenCount, std::vector<int> transformIds, int fragmentCount)
    : mUid(uid), mEquipId(equipId), mStrengthenCount(strengthenCount), mTransformIds(std::move(transformIds)) {
  const EquipmentData* row = Tables().CfgEquipment[equipId];
  if (!row) return;
  // An empty list means the table's own lines; Deserialize relies on this, as the record holds no
  // line ids.
  if (mTransformIds.empty()) mTransformIds = row->transformationIds;
  if (LogicUtil::IsEquipSkin(equipId)) {
    mFragmentMaxCount = std::max(row->fragmentCount, 0);
    mFragmentCount = std::clamp(fragmentCount, 0, mFragmentMaxCount);
  }
}

EquipItemPtr EquipItem::Deserialize(std::string_view text) {
  try {
    const Json json = Json::Parse(text);
    const int equipId = json.At("e").AsInt();
    const int strengthenCount = json.At("s").AsInt();
    if (!Tables().CfgEquipment.Has(equipId)) return nullptr;
    // Keeps the count below the limit that separates the rows of neighbouring qualities, so 0 to
    // 999 load and 1000 yields null.
    if (strengthenCount < 0 || strengthenCount >= kStrengthenCountLimit) return nullptr;
    const int fragments = json.Has("f") && LogicUtil::IsEquipSkin(equipId) ? json["f"].AsInt() : 0;
    auto piece =
        std::make_shared<EquipItem>(json.At("u").AsInt64(), equipId, strengthenCount, std::vector<int>(), fragments);
    const Json& flag = json.At("d");
    piece->mIsBatchDecompose = flag.IsBool() ? flag.AsBool() : flag.AsInt() == 1;
    return piece;
  } catch (const JsonError&) {
    return nullptr;
  }
}

std::string EquipItem::Serialize() const {
  Json json = Json::Object({{"u", mUid}, {"e", mEquipId}, {"s", mStrengthenCount}, {"d", mIsBatchDecompose ? 1 : 0}});
  if (LogicUtil::IsEquipSkin(mEquipId)) json.Set("f", mFragmentCount);
  return json.Dump();
}

EquipType EquipItem::EquipType() const { return LogicUtil::GetEquipType(mEquipId); }
EquipQuality EquipItem::EquipQuality() const { return LogicUtil::GetEquipQuality(mEquipId); }
const EquipmentData& EquipItem::CSV() const { return Tables().CfgEquipment.At(mEquipId); }

// Fills the piece up to its limit and turns the rest into gold at the fragment's table value. With
// 8 of 10 held, pushing 5 stores 2, pays for 3 and returns 3. The surplus is returned even if no
// item row exists to price it; a negative count changes nothing.
int EquipItem::PushFragment(int count) {
  if (count < 0) return 0;
  const int taken = std::min(count, mFragmentMaxCount - mFragmentCount);
  const int overflow = count - taken;
  mFragmentCount += taken;
  if (overflow == 0) return 0;
  if (const ItemBaseData* fragment = Tables().CfgItemBase[LogicUtil::GetEquipFragmentIdByEquipId(mEquipId)]) {
    LogicUtil::AddItem(AppConst::GoldId, Decimal(overflow) * fragment->goldValue,
                       StatisticsTools::ResouceChangeReason::EquipFragment);
  }
  return overflow;
}

void EquipItem::SetIsBatchDecompose(bool isBatchDecompose) {
  mIsBatchDecompose = isBatchDecompose;
  Events().Trigger(EventName::EVENT_EQUIP_BATCH_CHANGE, mUid);
}

bool EquipItem::IsAtStrengthenCap() const { return mStrengthenCount >= LogicUtil::GetStrengthenCap(EquipQuality()); }

bool EquipItem::ComputeCanStrengthen() const {
  if (!LogicUtil::IsEquipEquip(mEquipId) || IsAtStrengthenCap()) return false;
  const auto cost = LogicUtil::GetStrengthenCostGoldAndStuff(mStrengthenCount, EquipQuality());
  return cost && DB().PlayerBaseProxy->CanCostGold(cost->gold) &&
         DB().PlayerStuffProxy->GetStrengthenStuffItem(EquipType(), EquipQuality())->Count() >= cost->stuff;
}

// Clamps only to the 0 to 999 key range; it neither takes the cost nor applies the quality's cap.
// The saturating addition keeps a huge level number from wrapping before the clamp.
void EquipItem::Strength(int levels) {
  mStrengthenCount = std::clamp(SaturatingAdd(mStrengthenCount, levels), 0, kStrengthenCountLimit - 1);
  mPropertys.reset();
}

void EquipItem::Transform(std::vector<int> transformIds) {
  mTransformIds = std::move(transformIds);
  mPropertys.reset();
}

void EquipItem::SetOnlyUseBaseProperty(bool isOnlyBase) {
  mIsOnlyUseBaseProperty = isOnlyBase;
  mPropertys.reset();
}

// The cache leaves out talents, suits and the other systems, since changes there would not reset
// it. The returned reference holds only until the next call that resets the cache.
const PropertyMap& EquipItem::Propertys() const {
  if (!mPropertys) mPropertys = ComputeEquipProperty(mStrengthenCount, false);
  return *mPropertys;
}

PropertyMap EquipItem::ComputeEquipProperty(int strengthenCount, bool isAddOtherSystemAddition) const {
  using namespace EquipProperties;
  if (!LogicUtil::IsEquipEquip(mEquipId)) return {};
  const EquipmentData& row = CSV();
  if (mIsOnlyUseBaseProperty) return Compute(row, {});
  const Additions own = ReadTransformProperty(GetUnlockTransformIds());
  const Additions strengthening = ComputeStrengthenProperty(row, strengthenCount);
  if (!isAddOtherSystemAddition) return Compute(row, CombinePropertyDatas(row, {own, strengthening}));
  const auto [talents, armour, suits, skins, chips] = ReadOtherSystems(EquipType());
  return Compute(row, CombinePropertyDatas(row, {own, talents, strengthening, armour, suits, skins, chips}));
}

// The rating grows by a factor of 2.4 per quality order, and strengthening adds up to 60 percent,
// with levels past the cap adding nothing. At order 1 an unstrengthened piece rates 120 and one at
// its cap 192. Chips ignore strengthening and grow by a factor of 4 per order, so order 2 gives
// 8000. Skins rate 0.
int EquipItem::ComputeEquipAbility(int strengthenCount) const {
  if (LogicUtil::IsEquipSkin(mEquipId)) return 0;
  const int order = LogicUtil::GetQualityOrderIdByEquipQuality(EquipQuality());
  if (LogicUtil::IsEquipChip(mEquipId)) return TruncToInt(static_cast<float>(std::pow(4.0, order)) * 1000.0f * 0.5f);
  const int cap = LogicUtil::GetStrengthenCap(EquipQuality());
  const float progress = static_cast<float>(std::min(cap, strengthenCount)) * 0.6f / static_cast<float>(cap);
  return TruncToInt((progress + 1.0f) * (static_cast<float>(std::pow(2.4, order)) * 100.0f) * 0.5f);
}

std::vector<int> EquipItem::GetUnlockTransformIds() const {
  // Lines unlock from the front of the list; the minimum keeps the end iterator in range when the
  // level unlocks more lines than the piece has.
  const auto unlocked = std::min(EquipProperties::UnlockedLineCount(mStrengthenCount), mTransformIds.size());
  return {mTransformIds.begin(), mTransformIds.begin() + static_cast<std::ptrdiff_t>(unlocked)};
}

std::vector<int> EquipItem::GetBuffIdsList() const {
  std::vector<int> buffIds;
  for (const int id : mTransformIds) {
    const auto* line = Tables().CfgEquipmentTransformation[id];
    if (line && line->buffId > 0) buffIds.push_back(line->buffId);
  }
  return buffIds;
}

bool EquipItem::SortBase(const EquipItemPtr& a, const EquipItemPtr& b) {
  const auto key = [](const EquipItem& piece) {
    // Negated values put high quality and then high level first; the uid at the end gives
    // otherwise equal pieces a fixed order.
    return std::tuple(-LogicUtil::GetQualityOrderIdByEquipQuality(piece.EquipQuality()), -piece.mStrengthenCount,
                      piece.mEquipId, piece.mUid);
  };
  return key(*a) < key(*b);
}

}  // namespace kestrow
