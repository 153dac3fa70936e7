#pragma once

#include <cstdint>
#include <vector>

#include "core/time/timer_manager.h"
#include "core/windows/ui_window.h"
#include "data/items/base_item.h"

namespace kestrow {

struct FangZhiBhvr;

/// The idle income gathered in the game: what a claim pays now, the idle stage's rates an hour with their bonuses,
/// what the stage may drop, and the quick reward, three hours' worth for a video.
class FangZhiWin : public Window<FangZhiBhvr> {
 public:
  std::string UIPath() const override { return "Builds/fangzhi/fangzhi"; }

  void ImdShow() { Show(); }
  bool FangZhiShow() const { return mFzShow; }
  bool mIsLvlUp() const { return CheckLvlUp; }
  void ResetCheck() { CheckLvlUp = false; }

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
  void UnDisPlay(double secondsAway);
  void CancelTimers();

  std::vector<BaseItem> mRewards;
  std::vector<BaseItem> EquipRewards;
  Timer mTickTimer;
  Timer UpgradeTimer;
  Timer ChangeRewardsTimer;
  bool mFzShow = false;
  bool CheckLvlUp = false;
  bool mIsClaimed = false;
  uint32_t mPrevLevel = 0;
};

}  // namespace kestrow
