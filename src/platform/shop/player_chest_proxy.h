#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/delegate.h"
#include "core/analytics/chest_box_type.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"
#include "data/items/chest_opener.h"

namespace kestrow {

struct ChestBoxData;

/// What one entry of a chest gives: the `chestType` of a `CfgChestItem` row.
enum class ChestType { Gold = 1, Equipment, Ornament, EquipmentUpMaterial, Chip };

/// How a shop chest opens now.
enum class ShopSupplyStateType { Free = 1, Watch, Buy };

/// Where chest rolls find the drop bags, which the battle's drop rules open.
class ChestDropBags {
 public:
  virtual ~ChestDropBags() = default;
  virtual std::optional<BaseItem> DropChestItem(int bagId) = 0;
  virtual std::vector<int> GetDropBagItems(const std::vector<int>& bagIds) = 0;
};

/// The window that shows an opened chest. It shows one chest at a time, each after the one before, and runs a chest's
/// `onHidden` when that chest's showing ends.
class ChestDisplay {
 public:
  virtual ~ChestDisplay() = default;
  virtual void ShowByChestIdList(const std::vector<BaseItem>& rewards, ChestBoxType kind, Action onHidden) = 0;
};

/// The supply chests: what a chest holds for the player's chapter, the daily video chests, the diamond chest that is
/// free every 72 hours, and the air drop's roll that waits to be taken. Opening pays, rolls and grants before it shows.
/// Raises `EVENT_REFRESH_SHOP_SUPPLY` at its start and on each new day, and `EVENT_OPEN_ONE_SUPPLY_BOX` after each
/// opening.
class PlayerChestProxy : public DataInterface, public ChestOpener {
 public:
  static constexpr int kSupplyPrice = 500;

  void Init() override;
  void Uninit() override;
  void Serialize() override;

  /// The rolled contents of one chest, granted to nobody. `IsHaveMonthlyCard` adds the month-card slot.
  std::vector<BaseItem> GetResultByChest(ChestBoxType kind, bool IsHaveMonthlyCard) const;
  /// The tutorial's chest, whatever the tables hold.
  static std::vector<BaseItem> GetGuideVideoCList();
  /// The video chest is the tutorial's now.
  bool IsInGuide() const;

  /// The row of that kind for the reached chapter: the greatest `costoms` not beyond it, the first of equals.
  const ChestBoxData* FindChestRow(ChestBoxType kind) const;
  /// The draw in [0, trunc(total)) falls on the first weight whose span holds it; -1 when none does.
  static int RandomEachChest(const std::vector<float>& weights, int draw);

  static ChestBoxType GetChestBoxTypeById(int itemId);
  /// -1, logged, when the item table has no such chest.
  static int GetChestBaseItemId(ChestBoxType kind);
  /// How many rewards the chest rolls for this player; 0 without a row.
  int GetChestNumWithChapter(ChestBoxType kind) const;

  /// Opens a shop chest: free, by video, or for diamonds.
  void OpenBox(ChestBoxType kind, ShopSupplyStateType state);
  /// Opens a chest that the player received as an item; `onHidden` runs when its showing ends.
  void OpenSupplyBox(ChestBoxType kind, Action onHidden = {});
  void OpenSupplyBox(int chestItemId) override { OpenSupplyBox(GetChestBoxTypeById(chestItemId)); }
  std::vector<BaseItem> GrantSupplyBox(int chestItemId) override;
  void ShowSupplyBox(int chestItemId, const std::vector<BaseItem>& rewards) override;

  bool CheckCanBuySupplyFree() const;
  int GetDailySupplyFreeMaxNum(ChestBoxType kind) const;
  int GetDailySupplyFreeLeftNum(ChestBoxType kind) const;
  double GetSupplyNextFreeSecond(ChestBoxType kind) const;
  ShopSupplyStateType GetSupplyState(ChestBoxType kind) const;
  double GetNextFreeSupplyBoxTime() const { return GetSupplyNextFreeSecond(ChestBoxType::DiamondC); }
  /// Either shop chest opens without paying.
  bool CheckIsHaveFreeSupply() const;
  static int GetSupplyPrice(ChestBoxType) { return kSupplyPrice; }

  /// What a branch-chapter chest can give, for its preview; empty for other kinds.
  const std::vector<int>& GetItemListForShow(ChestBoxType kind) const;
  /// The gear that a chest of any kind can give at the reached chapter, read from the tables.
  std::vector<int> GetAllItemForShow(ChestBoxType kind) const;

  /// The air drop's roll that waits to be taken.
  bool CheckSupplyFlyRewardEmpty() const { return SupplyFlyReward.empty(); }
  void SetSupplyFlyLastReward(const std::vector<BaseItem>& rewards) { SupplyFlyReward = rewards; }
  const std::vector<BaseItem>& GetSupplyFlyLastReward() const { return SupplyFlyReward; }
  void ClearSupplyFlyLastReward() { SupplyFlyReward.clear(); }

 private:
  /// The chest item ids of one roll, and their amounts.
  std::vector<std::pair<int, int>> OpenChest(ChestBoxType kind, bool IsHaveMonthlyCard) const;
  std::optional<BaseItem> RewardOfEntry(int chestItemId) const;
  int DailyVideoChests() const;

  void BuySupplyBox(ChestBoxType kind, bool isFree);
  void BuySupplyBoxNoCost(ChestBoxType kind);
  void BuySupplyBoxByWatch(ChestBoxType kind);
  void AddOnceBuyData(ChestBoxType kind);
  void GetSupplyBoxItem(ChestBoxType kind, Action onHidden);
  std::vector<BaseItem> GrantSupplyBoxItem(ChestBoxType kind);
  static void ShowSupplyBoxItem(const std::vector<BaseItem>& rewards, ChestBoxType kind, Action onHidden = {});
  static void AddSupplyItemList(const std::vector<BaseItem>& rewards);

  void OnZeroRefresh();
  void OnUnlockChapter();
  void ReadSupplyFlyLastReward();

  std::vector<BaseItem> SupplyFlyReward;
  std::map<ChestBoxType, std::vector<int>> ItemListDicForShow;
};

}  // namespace kestrow
