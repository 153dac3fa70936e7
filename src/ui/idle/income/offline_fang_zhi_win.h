#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {

struct OfflineFangZhiBhvr;

/// Greets a player who comes back with the idle income of the time away. Closing it takes the income once; a video
/// takes it twice over. It pays once a showing, and nothing once another idle window has claimed since it opened.
class OfflineFangZhiWin : public Window<OfflineFangZhiBhvr>, public IdleClaimWindow {
 public:
  std::string UIPath() const override { return "Builds/fangzhi/Offlinefangzhi"; }

  void ImdShow() { Show(); }
  /// The list as the window shows it.
  const std::vector<BaseItem>& Rewards() const { return mRewards; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void UpdateData();
  void UpdataEquipData();
  void ShowTexts();
  bool TakeClaim();
  void OnClickSingleButton();
  void OnClickDoubleButton();
  void Finish();

  std::vector<BaseItem> mRewards;
  std::vector<BaseItem> EquipRewards;
  /// The proxy's count of claims when the window opened; a window that has claimed holds none.
  std::optional<uint64_t> mClaimMark;
};

}  // namespace kestrow
