#pragma once

#include "engine/ui/view.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// The shop's VIP section: a line for each benefit of `CfgVipFunction`, and the days of VIP left, counting the day
/// that has begun.
class ShopVipView : public View {
 public:
  void RefreshView();
  /// Whole days past the first, plus that first one; 0 when nothing is left.
  static int GetLeftDays(int leftSeconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetRewradTextList();

  Widget<Node> RewardTextList{this, "RewardTextList"};
  Widget<Text> LeftTimeText{this, "LeftTimeText"};
};

}  // namespace kestrow
