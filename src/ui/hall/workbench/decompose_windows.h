#pragma once

#include <vector>

#include "core/windows/ui_window.h"
#include "data/equipment/equip_types.h"
#include "data/items/equip_bag_item.h"

namespace kestrow {

struct DeComposeBhvr;
struct DecomposeBatchBhvr;

// Both windows turn pieces into strengthen material and gold. A piece that is worn, or has gone, by the time of the
// confirmation is neither removed nor paid for.

/// Takes one piece apart.
class DeComposeWin : public Window<DeComposeBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/equipfenjie"; }
  void ShowBySelectId(int64_t uid, Action onDecomposed);

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  int64_t mSelectUid = 0;
  Action mCallback;
};

/// Takes apart the pieces of the ticked qualities, and those picked by hand, after a warning. The ticks are kept from
/// one opening to the next.
class DecomposeBatchWin1 : public Window<DecomposeBatchBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/fenjie"; }
  void ShowBySelect() { Show(); }

  /// Follows the first warning: warns again if a new piece is among the selected, and else decomposes them.
  void mIsNewEquip();
  void mDecompose();

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  void OnQualityToggle();
  void RefreshView();
  void UpdateResultView();
  BagCell GetItemData(int index) const;
  void OnSelectItem(int index);
  void OnClickDecompose();

  EventMangerBase mCellEvents;
  /// The uids of the pieces that are listed, and of those that are selected.
  std::vector<int64_t> mTBI;
  std::vector<int64_t> mWaitForDecomposeEquips;
  /// By their numbers.
  std::vector<EquipQuality> mCurShowQualityList;
};

}  // namespace kestrow
