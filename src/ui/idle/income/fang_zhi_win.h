#pragma once

#include <cstdint>
#include <vector>

#include "core/time/timer_manager.h"
#include "core/windows/ui_window.h"
#include "data/items/base_item.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {

struct FangZhiBhvr;

/// The idle income gathered in the game: what a claim pays now, the idle stage's rates an hour with their bonuses,
/// what the stage may drop, and the quick reward, three hours' worth for a video.
class FangZhiWin : public Window<FangZhiBhvr>, public IdleClaimWindow {
 public:
  std::string UIPath() const override { return "Builds/fangzhi/fangzhi"; }

  void ImdShow() { Show(); }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
  void OnHide() override;

  void Refresh();
  void UpdateData();
  void UpdataEquipData();
  void RewardsDisplay();
  void ChangeRewardsData();
  void UpDateQuickly();
  void StartQuicklyTimer();
  void OnClickSingleButton();
  void OnClickQuicklyButton();
  void ShowQuicklyRewards();
  void CancelTimers();

  std::vector<BaseItem> mRewards;
  std::vector<BaseItem> EquipRewards;
  Timer mTickTimer;
  Timer UpgradeTimer;
  Timer ChangeRewardsTimer;
  bool mIsClaimed = false;
};

}  // namespace kestrow
