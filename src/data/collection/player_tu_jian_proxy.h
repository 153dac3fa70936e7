#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/data_interface.h"
#include "data/equipment/equip_types.h"

namespace kestrow {

/// One equipment family of the collection. The windows share it with the proxy and keep their try-on marks in it.
struct TuJianItem {
  int NameId = 0;
  /// The family's largest equipment id: it stands for the family, and its type decides the tab.
  int BestEquipId = 0;
  bool IsUnlock = false;
  bool IsSelect = false;
  bool IsShowSelect = true;
};
using TuJianItemPtr = std::shared_ptr<TuJianItem>;

/// The equipment collection. A family counts once any of its pieces has ever been owned; the number counted sets the
/// collection level, whose bonus raises idle gold. Nothing is stored: it is rebuilt at every start from the tables and
/// the ids ever obtained, and follows new ids. Counts and levels only rise between starts.
class PlayerTuJianProxy : public DataInterface {
 public:
  static constexpr EquipBagViewItemType Tabs[] = {EquipBagViewItemType::MainWeapon, EquipBagViewItemType::SubWeapon,
                                                  EquipBagViewItemType::UAV,        EquipBagViewItemType::Accessory,
                                                  EquipBagViewItemType::Helmet,     EquipBagViewItemType::BodyArmor};

  void Init() override;
  void Uninit() override;

  int CollctionCount() const { return mCollectionCount; }
  int MaxCollectionCount() const { return static_cast<int>(mNameIdToItems.size()); }
  /// The id of the highest collection level reached, 0 before the first.
  int AdditionLevel() const { return mAdditionLevel; }
  /// The idle gold bonus of the level, as a fraction.
  float GetCollectionAddition() const;
  void ComputeCollection();

  /// The families of a tab, by rising family id.
  std::vector<TuJianItemPtr> GetItemsByBagViewType(EquipBagViewItemType tab) const;
  /// The families of the worn pieces, in the order worn; a piece of no family is left out.
  std::vector<TuJianItemPtr> GetInitItems() const;
  /// Marks the families of the worn pieces as chosen, and only those.
  void SetDefault();
  /// Null for an id of no family.
  TuJianItemPtr FamilyOf(int equipId) const;

 private:
  void OnUnlockNewEquip(int equipId);

  std::map<int, TuJianItemPtr> mNameIdToItems;
  std::map<EquipBagViewItemType, std::vector<int>> mTypeToNameIds;
  int mCollectionCount = 0;
  int mAdditionLevel = 0;
};

}  // namespace kestrow
