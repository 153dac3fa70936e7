#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_PLAYER_LEVEL_ROW(FIELD) \
  FIELD(int, id) FIELD(Decimal, nextLevelExp) FIELD(Decimal, coins) FIELD(int, gems) FIELD(int, energy)
/// A player level: the total exp at which it ends, and the rewards for reaching it.
struct PlayerLevelData { KESTROW_RECORD(PlayerLevelData, KESTROW_PLAYER_LEVEL_ROW) };

#define KESTROW_ITEM_BASE_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, nameKey) FIELD(int, type) FIELD(std::string, icon) \
  FIELD(std::string, itemModel) FIELD(std::string, dropEffects) FIELD(std::string, dropShader) \
  FIELD(int, goldValue)
/// Name, icon and drop look of an item that is not equipment.
struct ItemBaseData { KESTROW_RECORD(ItemBaseData, KESTROW_ITEM_BASE_ROW) };

#define KESTROW_DROP_EQUIPMENT_ROW(FIELD) \
  FIELD(int, id) FIELD(std::vector<int>, chapterStage) FIELD(int, type) \
  KESTROW_FIELDS_1_TO_9(FIELD, int, equipmentId) KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentId1) \
  KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentId2) KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentId3) \
  KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentId4) KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentId5) \
  FIELD(int, equipmentId60) FIELD(int, equipmentId61) FIELD(int, equipmentId62) FIELD(int, equipmentId63) \
  FIELD(int, equipmentId64) FIELD(int, equipmentId65) KESTROW_FIELDS_1_TO_9(FIELD, int, equipmentWeight) \
  KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentWeight1) KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentWeight2) \
  KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentWeight3) KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentWeight4) \
  KESTROW_FIELDS_0_TO_9(FIELD, int, equipmentWeight5) FIELD(int, equipmentWeight60) FIELD(int, equipmentWeight61) \
  FIELD(int, equipmentWeight62) FIELD(int, equipmentWeight63) FIELD(int, equipmentWeight64) \
  FIELD(int, equipmentWeight65)
/// A weighted bag of equipment drops.
struct DropEquipmentData { KESTROW_RECORD(DropEquipmentData, KESTROW_DROP_EQUIPMENT_ROW) };

#define KESTROW_DROP_PROP_ROW(FIELD) \
  FIELD(int, id) KESTROW_FIELDS_1_TO_9(FIELD, int, propId) FIELD(int, propId10) \
  KESTROW_FIELDS_1_TO_9(FIELD, int, propCount) FIELD(int, propCount10) KESTROW_FIELDS_1_TO_9(FIELD, int, weight) \
  FIELD(int, weight10)
/// A weighted bag of item drops.
struct DropPropData { KESTROW_RECORD(DropPropData, KESTROW_DROP_PROP_ROW) };

#define KESTROW_MATERIAL_CLASS_ROW(FIELD) \
  FIELD(int, id) FIELD(std::vector<int>, material)
/// A class of materials.
struct MaterialClassData { KESTROW_RECORD(MaterialClassData, KESTROW_MATERIAL_CLASS_ROW) };
// clang-format on

}  // namespace kestrow
