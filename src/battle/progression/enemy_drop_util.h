#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/items/base_item.h"

namespace kestrow {

/// Turns the tables' drop strings into bags, and bags into items. A drop string is a row of groups
/// "{bag,chance in percent}" or "{bag,chance,rolls}". A bag that has nothing to give is logged and gives nothing.
struct EnemyDropUtil {
  struct Odds {
    int rolls = 1;
    /// Added to the blood pack's chance, as a share.
    float bloodAddition = 0;
    /// Added to each equipment bag's chance, in percent.
    float talentEquipAddition = 0;
    float damping = 1;
    /// Adds the chances of a group's rolls up, so that each full hundred is a certain bag.
    bool isPooled = false;
  };
  static std::vector<int> RandomDropId(std::string_view possibility, const Odds& odds);

  /// The bags of all the stage's enemies but its boss.
  static std::vector<int> DropEnemyItemIds(int stageId, int enemyCount, float bloodAddition);
  /// Merged by id.
  static std::vector<BaseItem> DropBossItem(int stageId, float bloodAddition);
  /// Opens bags in a battle, where the first pieces of equipment are fixed by `AppConst::FirstDropEquipIds`.
  static std::vector<BaseItem> OpenBattleBags(const std::vector<int>& dropIds, int stageId);

  /// Gear comes more often for the slots in which the player owns least. With `isPass`, skins and chips that are owned
  /// already come half as often.
  static std::optional<BaseItem> GetDropDataByIdAndPass(int dropId, bool isPass);
  static std::optional<BaseItem> DropChestItem(int dropId) { return GetDropDataByIdAndPass(dropId, false); }

  static std::vector<BaseItem> DropFangZhiItems(int fangZhiStageId, int randomCount, bool isOnline);
  static std::vector<BaseItem> DropFangZhiBossItems(int fangZhiStageId);
  static std::vector<int> GetFangZhiCanDropBagIds(int fangZhiStageId);

  /// Every item that the bags can give, repeats and locked chips included.
  static std::vector<int> GetDropBagItems(const std::vector<int>& bagIds);
  static constexpr bool IsEquipBagId(int id) { return id > 20000; }
};

}  // namespace kestrow
