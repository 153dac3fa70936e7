#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/equipment/equip_types.h"
#include "data/items/equip_bag_item.h"

namespace kestrow {

struct EquipmentData;
class EquipItem;
using EquipItemPtr = std::shared_ptr<EquipItem>;

/// One piece of equipment: gear, a skin or a chip. Owned pieces belong to `PlayerEquipProxy` and have uids from 1 on;
/// anyone may make a free-standing one to show or try a piece. A piece holds no registration, so it needs no clean-up.
class EquipItem : public IEquipBagItem {
 public:
  /// The uid of a skin that is listed but not owned.
  static constexpr int64_t kPlaceholderUid = -1;

  /// With no `transformIds` the piece takes those of its row. `fragmentCount` counts for skins only.
  EquipItem(int64_t uid, int equipId, int strengthenCount, std::vector<int> transformIds = {}, int fragmentCount = 0);

  /// Reads what `Serialize` wrote. Null when the text is damaged or the id has no row.
  static EquipItemPtr Deserialize(std::string_view text);
  std::string Serialize() const;

  int64_t uid() const { return mUid; }
  int EquipId() const { return mEquipId; }
  kestrow::EquipType EquipType() const;
  kestrow::EquipQuality EquipQuality() const;
  int StrengthenCount() const { return mStrengthenCount; }
  const std::vector<int>& TransformIds() const { return mTransformIds; }
  /// The piece's row; throws when the id has none.
  const EquipmentData& CSV() const;

  int FramgneCount() const { return mFragmentCount; }
  int FragmentMaxCount() const { return mFragmentMaxCount; }
  /// Always true for gear and chips.
  bool IsFullFragment() const { return mFragmentCount == mFragmentMaxCount; }
  /// Fragments beyond the maximum are granted as gold; answers how many those were.
  int PushFragment(int count);

  bool IsBatchDecompose() const { return mIsBatchDecompose; }
  /// Raises EVENT_EQUIP_BATCH_CHANGE (int64_t uid).
  void SetIsBatchDecompose(bool isBatchDecompose);

  bool IsAtStrengthenCap() const;
  /// Gear below its cap, with the gold and the material for the next level at hand.
  bool ComputeCanStrengthen() const;
  void Strength(int levels);
  void Transform(std::vector<int> transformIds);

  /// From the piece alone: its row, its strengthen level and its unlocked lines. Gear has every key; skins and chips
  /// have none.
  const PropertyMap& Propertys() const;
  PropertyMap GetNextStrengthenCountProperty() const { return ComputeEquipProperty(mStrengthenCount + 1, false); }
  /// With what talents, worn armour, suits, skins and chips add right now.
  PropertyMap GetPropertyWithAllAddition() const { return ComputeEquipProperty(mStrengthenCount, true); }
  PropertyMap ComputeEquipProperty(int strengthenCount, bool isAddOtherSystemAddition) const;
  void SetOnlyUseBaseProperty(bool isOnlyBase);

  /// Combat power.
  int Ability() const { return ComputeEquipAbility(mStrengthenCount); }
  int GetNextStrengthenCountAbility() const { return ComputeEquipAbility(mStrengthenCount + 1); }
  int ComputeEquipAbility(int strengthenCount) const;

  std::vector<int> GetUnlockTransformIds() const;
  /// Of all its lines, unlocked or not.
  std::vector<int> GetBuffIdsList() const;
  float GetMagicDamageRate() const { return 0; }

  int GetId() const override { return mEquipId; }
  Decimal GetCount() const override { return 1; }

  // The marks of the piece's bag cell. Reading one clears it.
  bool IsSelect() override { return std::exchange(mIsSelect, false); }
  bool IsLock() override { return std::exchange(mIsLock, false); }
  bool IsNew() { return std::exchange(mIsNew, false); }
  bool IsHigher() { return std::exchange(mIsHigher, false); }
  void SetSelect(bool isSet) { mIsSelect = isSet; }
  void SetLock(bool isSet) { mIsLock = isSet; }
  void SetIsNew(bool isSet) { mIsNew = isSet; }
  void SetIsHigher(bool isSet) { mIsHigher = isSet; }

  /// The standard order: better quality, then higher strengthen level, then lower id first.
  static bool SortBase(const EquipItemPtr& a, const EquipItemPtr& b);

 private:
  int64_t mUid;
  int mEquipId;
  int mStrengthenCount;
  std::vector<int> mTransformIds;
  int mFragmentCount = 0;
  int mFragmentMaxCount = 0;
  bool mIsBatchDecompose = true;
  bool mIsOnlyUseBaseProperty = false;
  mutable std::optional<PropertyMap> mPropertys;  // depends on nothing outside the piece
  bool mIsSelect = false;
  bool mIsLock = false;
  bool mIsNew = false;
  bool mIsHigher = false;
};

}  // namespace kestrow
