#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/delegate.h"
#include "data/data_interface.h"
#include "data/equipment/equip_item.h"
#include "data/items/base_item.h"

namespace kestrow {

/// The tabs of the compose window: weapons and drones, armour, strengthen materials, chips.
enum class ComposeItemType { LargeItem = 1, SmallItem, Material, Chip };

enum class EquipItemComposeState { Empty, CanSelect, Select, CanNotSelect };

/// One compose that the bag allows.
struct EquipComposeListItem {
  int BaseEquipId = 0;
  std::vector<int64_t> BaseEquipUidList;
  int TargetEquipId = 0;
  bool IsSelectToCompose = true;
};

/// Composing: identical pieces, or five of a material, become one of a better quality. Holds the player's selection
/// and the automatic proposals, neither of which is saved.
///
/// Gear inputs are refunded as if decomposed. The refund is paid once: when the result has been shown, or before the
/// record is saved if that comes first.
class PlayerEquipComposeProxy : public DataInterface {
 public:
  static constexpr int MaterialCanComposeNum = 5;
  static constexpr int ChipCanComposeNum = 5;

  void BeforeSave() override { PayRefunds(false); }

  static ComposeItemType GetComposeItemTypeByEquipId(int equipId);
  static int GetComposeOneTargetNeedBaseNum(ComposeItemType tab);
  static bool CheckEquipQualityCanCompose(int equipId);
  static bool CheckMaterialQualityCanCompose(int stuffId);
  static int GetTargetComposeEquipId(int equipId);
  /// 0 for a material of the best quality.
  static int GetCurTargetComposeMaterialId(int stuffId);

  /// What a tab offers, worn pieces included. Ids with enough copies come first.
  std::vector<BagCell> GetDatasByBagViewType(ComposeItemType tab) const;
  /// The same, padded with empty cells.
  std::vector<BagCell> GetEquipBagItemArrByEquipType(ComposeItemType tab, int columnCount) const;

  // The manual selection. An `id` is a uid, or on the material tab an item id.

  void ResetCurComposeIdList();
  void AddEquipUidToComposeList(int64_t id, ComposeItemType tab);
  void DelEquipUidFromComposeList(int64_t id, bool isMaterial);
  bool CheckIsCanAddToComposeList(int64_t uid, ComposeItemType tab) const;
  EquipItemComposeState GetEquipItemComposeState(int64_t id, ComposeItemType tab) const;
  std::vector<int> GetCurComposeEquipIdList() const;
  int GetCurTargetComposeEquipId() const;
  int GetCurComposeMaterialId() const { return mMaterialId; }
  /// Chooses how many of the better material to make; ignored when the stock does not cover it.
  void SetNumToCurMaterialComposeIdAndCnt(int results);
  bool CheckCanCompose(ComposeItemType tab) const;
  /// Composes the selection. Raises EVENT_COMPOSE_MATERIAL or, once the result has been shown, EVENT_COMPOSE_EQUIP
  /// (int results) and EVENT_COMPOSE_COMPLETE_AFTER_SHOW_REWARD. A result replaces a worn input, which raises
  /// EVENT_EQUIP_CHANGE_BY_COMPOSE (EquipType).
  void DoOnceCompose(ComposeItemType tab, Action onDone);

  // Automatic composing

  /// Rebuilds `CurCanAutoComposeList`; the material tab leaves it as it is.
  void GetCanAutoComposeList(ComposeItemType tab);
  /// Raises EVENT_CLICK_AUTO_COMPOSE_ITEM. An index outside the list is ignored.
  void ChangeCurCanAutoComposeItemState(int index, bool isSelect);
  void ResetCurCanAutoComposeListIsSelect();
  int GetCurSelectCanComposeToAutoMixNum() const;
  /// Composes the chosen proposals, and also raises EVENT_AUTO_COMPOSE_EQUIP. With none chosen, nothing happens.
  void DoAutoCompose(Action onDone);

  std::vector<EquipComposeListItem> CurCanAutoComposeList;

  // Red dots

  bool CheckEquipIdCanCompose(int equipId) const;
  bool CheckIsHaveEquipCanCompose(ComposeItemType tab) const { return !Proposals(tab).empty(); }
  bool CheckIsUnlockChipCompose() const;
  bool IsHaveCanComposeEquip();
  bool CheckIsShowMaterialRedPoint();
  /// The stack is large enough, and worse than the player's best gear of its type at the last snapshot.
  bool CheckMaterialIsCanShowRedPoint(const StuffItem& stack) const;
  void SetMaterialHighestQualityDicData();

 private:
  std::vector<EquipItemPtr> Candidates(ComposeItemType tab) const;
  std::vector<EquipComposeListItem> Proposals(ComposeItemType tab) const;
  void ComposeMaterial(const Action& onDone);
  /// Makes the results, removes the inputs and answers the results.
  std::vector<BaseItem> ComposePieces(const std::vector<EquipComposeListItem>& composes);
  void PayRefunds(bool isPlayFlyEffect);

  std::vector<int64_t> mCurEquipComposeIdList;
  int mMaterialId = 0;
  int mMaterialCount = 0;
  std::map<EquipType, EquipQuality> mMaterialHighestQualityDic;
  std::vector<BaseItem> mPendingRefunds;
};

}  // namespace kestrow
