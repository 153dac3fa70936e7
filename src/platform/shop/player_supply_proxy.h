#pragma once

#include <vector>

#include "core/time/timer.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"
#include "platform/shop/player_chest_proxy.h"

namespace kestrow {

/// The hall's air-drop button, which knows whether it stands on a tab where a drop may show.
class AirDropShelf {
 public:
  virtual ~AirDropShelf() = default;
  virtual bool IsOnDropTab() const = 0;
};

/// The hall's air drop: up to 20 chests a day, the fifth of each five red and taken by video, the next 30 s after a
/// window closes. A rolled drop that is not taken waits in `PlayerChestProxy` for the next press.
class PlayerSupplyProxy : public DataInterface {
 public:
  static constexpr float SupplyIntervalTime = 30;

  void Init() override;
  void Uninit() override;

  int SupplyNum() const { return mSupplyNum; }
  /// The day's drops are not all taken.
  bool CheckSupplyFlyCanShow() const;
  /// A button may show now.
  bool IsDropAvailable() const { return mIsShowSupplyCD && CheckSupplyFlyCanShow(); }
  /// The kind of the next drop.
  ChestBoxType GetChestBoxType() const;

  /// Rolls the drop when nothing waits, and answers the kind that it is offered as; `Invalid` when none is available.
  ChestBoxType PrepareDrop();
  /// Counts the waiting drop as taken and hands over what it holds, once; nothing when none waits.
  std::vector<BaseItem> TakeDrop();
  /// Starts the wait after a window has closed.
  void BeginShowTimer();

 private:
  void GetSupplyNum();
  void ResetDailySupplyFlyData();
  void MinusSupplyNum();
  void OnBeginShow();

  bool mIsShowSupplyCD = false;
  int mSupplyNum = 0;
  Timer mKongTouTimer;
};

}  // namespace kestrow
