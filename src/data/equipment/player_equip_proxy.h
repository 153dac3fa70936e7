#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "data/data_interface.h"
#include "data/equipment/equip_item.h"
#include "data/items/base_item.h"

namespace kestrow {

/// The equipment inventory: the bag of every owned piece, the worn piece of each slot, the "new" tags and the skin
/// suits. An operation on a uid that is not in the bag changes nothing.
///
/// Raises EVENT_EQUIP_DATA_CHANGE whenever pieces are worn, changed or removed, and EVENT_NEW_EQUIP_TAG_CHANGE whenever
/// the tags change.
class PlayerEquipProxy : public DataInterface {
 public:
  using Pieces = std::vector<EquipItemPtr>;
  using Uids = std::vector<int64_t>;

  void Init() override;
  void Uninit() override;
  void Serialize() override;

  // The bag

  /// Adds a piece, tagged new, and raises EVENT_EQUIP_GET_NEW. A skin that is already held is only completed.
  void PushEquip(int equipId, int strengthenCount, std::vector<int> transformIds = {});
  /// Raises EVENT_EQUIP_FRAGMENT_CHANGE. Answers how many fragments were turned into gold.
  int PushEquipFragment(int fragmentId, int count);

  const OrderedMap<int64_t, EquipItemPtr>& GetAllHaveEquipDic() const { return mEquipItems; }
  EquipItemPtr GetEquipByUid(int64_t uid) const { return ValueOr(mEquipItems, uid); }
  EquipItemPtr GetEquipByFragmentId(int fragmentId) const;
  Pieces GetEquipsByType(EquipType type) const;
  /// One of these pieces has a type that passes the test.
  bool HasAnyOfType(const Uids& uids, const std::function<bool(EquipType)>& isWanted) const;
  int CountEquips(int equipId) const;
  bool IsBagHaveEquip(int equipId) const { return CountEquips(equipId) > 0; }
  bool IsDontHaveEquipId(int equipId) const;
  std::map<EquipType, EquipQuality> GetHighestQualityByType() const;

  /// The unworn pieces of a type, or of all for `None`, best first. A skin type also lists the skins not yet owned.
  Pieces GetSortedEquipItemsExceptCurEquip(EquipType type) const;
  Pieces GetDatasByBagViewType(EquipBagViewItemType tab) const;

  /// `count` chips of a quality for the open slots, at most four of them different.
  std::vector<int> GetRandomChipByQuality(EquipQuality quality, int count) const;

  // The worn slots

  /// Raises EVENT_EQUIP_CHANGE_CURRENT (int equipId, int64_t uid). A weapon brings the skin remembered for its model.
  void Equip(int64_t uid);
  /// Empties the slot of that piece's type. Raises EVENT_EQUIP_CHANGE_CURRENT (0, 0) and EVENT_EQUIP_UNEQUIP (int id).
  void Unequip(int64_t uid);

  EquipItemPtr GetCurrentEquipByType(EquipType type) const { return ValueOr(mCurEquipItems, type); }
  bool IsCurEquip(int64_t uid) const;
  Pieces GetCurrentEquips() const;
  Pieces GetCurrentSkins() const;
  Pieces GetCurrentChips() const;
  /// Body armour, helmet and accessory, as far as they are worn.
  Pieces GetCurrentArmour() const;
  std::vector<int> GetCurrentSkinsTransformIds() const { return TransformIdsOf(GetCurrentSkins()); }
  std::vector<int> GetCurrentChipsTransformIds() const { return TransformIdsOf(GetCurrentChips()); }
  static std::vector<int> TransformIdsOf(const Pieces& pieces);

  /// The skin chosen for a weapon model, or 0.
  int GetRememberedWeaponSkin(int subType) const;
  void SetRememberedWeaponSkin(int subType, int equipId);

  // Totals over what is worn

  /// The soldier's combat power, talents included.
  float GetActorAbility() const;
  /// Always has `HP`, `Defend` and `Cure`.
  PropertyMap GetDefendEquipProperties() const;
  std::vector<int> GetEquipAllBuffIds() const;
  const std::vector<int>& SkinSuitTransformationIds() const { return mSkinSuitTransformationIds; }

  // Tags

  const Uids& GetNewGetEquips() const { return mNewEquipList; }
  bool IsNewEquip(int64_t uid) const;
  void RemoveNewEquip(int64_t uid);
  void RemoveNewEquipList(const Uids& uids);
  void RemoveNewEquipByEquipBagViewType(EquipBagViewItemType tab);
  /// Skins whose fragments grew without completing them. This tag is not saved.
  const Uids& GetNewFragments() const { return mNewFragmentList; }
  bool IsNewFragment(int64_t uid) const;
  void RemoveNewFragment(int64_t uid);

  // Strengthening and taking apart. Callers test and pay the price, and grant the yield.

  /// Raises EVENT_EQUIP_STRENGTHEN (int64_t uid, int level).
  void Strength(int64_t uid, int levels);
  void Transform(int64_t uid, std::vector<int> transformIds);
  /// The worn pieces whose next level the player can pay for.
  Uids GetCanStrengthenEquip() const;

  /// Materials and gold, including everything spent on strengthening.
  std::vector<BaseItem> GetDeComposeRewards(const Uids& uids) const;
  /// Unworn gear that the player has not excluded, best first.
  Uids GetBatchDecomposeUid() const;
  /// Both raise EVENT_EQUIP_DECOMPOSE (int count).
  void Decompose(int64_t uid);
  void BatchDecompose(const Uids& uids);
  /// Removes the inputs of a compose.
  void DeleteEquip(const Uids& uids);

 private:
  void LoadBag();
  void LoadSlots();
  void RestoreWeapons();
  /// Adds to the kinds ever obtained those that are held but missing there, as a lost list would leave them, with no
  /// card for a new piece. True when it added any.
  bool CollectHeldKinds();
  void OnEnterHall();

  EquipItemPtr CreateNewEuipItem(int equipId, int strengthenCount, std::vector<int> transformIds);
  void AddToBag(const EquipItemPtr& piece);
  void Remove(const Uids& uids, std::string_view reason);
  void AddNewEquip(const EquipItem& piece);
  void StoreNewTags();
  void CheckAlreadyList(int equipId);
  std::vector<int> ComputeSuitBonuses() const;
  void CheckRememberedWeaponSkin(const EquipItem& weapon, const EquipItem& previous);

  OrderedMap<int64_t, EquipItemPtr> mEquipItems;
  OrderedMap<int, EquipItemPtr> mSkinsItems;  // by equipment id
  OrderedMap<EquipType, EquipItemPtr> mCurEquipItems;
  int64_t mValidUid = 0;  // the last one given out
  std::vector<int> mAlreadyGetEquipIds;
  Uids mNewEquipList;
  Uids mNewFragmentList;
  OrderedMap<int, int> mRememberedSkins;
  std::vector<int> mSkinSuitTransformationIds;
};

}  // namespace kestrow
