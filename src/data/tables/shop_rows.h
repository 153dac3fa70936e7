#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_CHEST_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chestType) FIELD(int, level) FIELD(int, itemID) FIELD(int, itemCount) \
  FIELD(int, probability) FIELD(int, bottom)
/// Chest contents by chapter; type 4 lists the trial weapons.
struct ChestData { KESTROW_RECORD(ChestData, KESTROW_CHEST_ROW) };

#define KESTROW_CHEST_COST_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chestType) FIELD(int, level) FIELD(std::string, chestTitle) FIELD(int, num) \
  FIELD(int, oneTimeCost)
/// A chest price.
struct ChestCostData { KESTROW_RECORD(ChestCostData, KESTROW_CHEST_COST_ROW) };

#define KESTROW_COINS_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, itemName) FIELD(std::string, itemIcon) FIELD(int, times) FIELD(int, cost)
/// A gold offer.
struct CoinsData { KESTROW_RECORD(CoinsData, KESTROW_COINS_ROW) };

#define KESTROW_ENERGY_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, itemName) FIELD(std::string, itemIcon) FIELD(int, limit) FIELD(int, energy) \
  FIELD(int, cost)
/// An energy offer.
struct EnergyData { KESTROW_RECORD(EnergyData, KESTROW_ENERGY_ROW) };

#define KESTROW_GEMS_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, itemName) FIELD(std::string, itemIcon) FIELD(int, gems)
/// A diamond pack.
struct GemsData { KESTROW_RECORD(GemsData, KESTROW_GEMS_ROW) };

#define KESTROW_ORNAMENT_ROW(FIELD) \
  FIELD(int, id) FIELD(int, ornaID) FIELD(int, ornaCount) FIELD(int, cost)
/// An accessory offer.
struct OrnamentData { KESTROW_RECORD(OrnamentData, KESTROW_ORNAMENT_ROW) };

#define KESTROW_VEDIO_SHOP_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, itemName) FIELD(std::string, icon) FIELD(int, unlockValue) \
  FIELD(int, rewards) FIELD(int, num)
/// An offer of the video shop.
struct VedioShopData { KESTROW_RECORD(VedioShopData, KESTROW_VEDIO_SHOP_ROW) };

#define KESTROW_CHEST_BOX_ROW(FIELD) \
  FIELD(int, id) FIELD(int, costoms) FIELD(int, ChestType) FIELD(int, price) FIELD(int, Possquantity) \
  FIELD(int, Monthcard) KESTROW_FIELDS_1_TO_9(FIELD, std::vector<int>, Poss) FIELD(std::vector<int>, Poss10) \
  KESTROW_FIELDS_1_TO_9(FIELD, std::vector<float>, probability) FIELD(std::vector<float>, probability10) \
  KESTROW_FIELDS_1_TO_9(FIELD, std::vector<int>, number) FIELD(std::vector<int>, number10) \
  FIELD(std::vector<int>, Monthposs) FIELD(std::vector<float>, probability999) FIELD(std::vector<int>, number999)
/// A supply chest from the reached chapter `costoms` on.
struct ChestBoxData { KESTROW_RECORD(ChestBoxData, KESTROW_CHEST_BOX_ROW) };

#define KESTROW_CHEST_ITEM_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chestType) FIELD(int, parameter)
/// One content of a supply chest.
struct ChestItemData { KESTROW_RECORD(ChestItemData, KESTROW_CHEST_ITEM_ROW) };

#define KESTROW_SHOP_EQUIP_ROW(FIELD) \
  FIELD(int, id) FIELD(int, inMission) FIELD(std::vector<int>, quality) FIELD(std::vector<int>, radomRate) \
  FIELD(std::vector<int>, pay)
/// The daily equipment offers of a chapter.
struct ShopEquipData { KESTROW_RECORD(ShopEquipData, KESTROW_SHOP_EQUIP_ROW) };

#define KESTROW_TASK_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, taskIcon) FIELD(int, taskType) FIELD(std::string, taskDescribe) \
  FIELD(int, weight) FIELD(int, unlock) FIELD(int, unlockValue) FIELD(int, conditionType) \
  FIELD(std::vector<int>, conditionCount) FIELD(std::vector<int>, rewards) FIELD(std::vector<int>, num) \
  FIELD(int, linkTo)
/// A daily, weekly or monthly task.
struct TaskData { KESTROW_RECORD(TaskData, KESTROW_TASK_ROW) };
// clang-format on

}  // namespace kestrow
