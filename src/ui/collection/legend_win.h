#pragma once

#include <vector>

#include "battle/progression/player_legend_proxy.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct LegendBhvr;
class LegendItemView;

/// The legend track as a ladder in three tabs, the highest row at the top and a bar that fills from the bottom. Each
/// reached row is claimed once free, or twice at once by video, and after the free claim once more by video.
class LegendWin : public Window<LegendBhvr> {
 public:
  static constexpr int ProgressUnitHeight = 32;

  std::string UIPath() const override { return "Builds/chuanqireward/chuanqireward"; }

  /// The bar's filled height for a share of a bar so tall: a multiple of the unit, ties up.
  static float FilledHeight(float share, float height);

  LegendType ViewType() const { return mViewType; }
  void OnClickOriginReward(LegendItem& item, const Vec3& from);
  void OnClickDoubleReward(LegendItem& item, const Vec3& from);
  void OnClickExtraReward(LegendItem& item, const Vec3& from);

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void ChangeToggle(LegendType type);
  void CreateItems();
  void RefreshDatas();
  void UpdateRedTag();
  void UpdateProgress();
  void JumpToReward(bool isAnimated);
  void OfferForcedVideo();
  void OnDataChanges();
  void OnClickClose();
  static void GetReward(int itemId, int count, const Vec3& from);
  /// Shows a video for a row that waits in `waiting`; its answer grants the reward `times` over, once.
  static void ClaimByVideo(const LegendItem& item, const Vec3& from, LegendRewardStatus waiting, int times);

  LegendType mViewType = LegendType::None;
  std::vector<Ref<LegendItemView>> mItemViews;
};

}  // namespace kestrow
