#pragma once

#include "platform/ads/video_type.h"
#include "ui/common/windows/message_close_win.h"

namespace kestrow {

/// Offers a strengthen level for a video when gold or material is short, and says how many are left today.
class FreeLevelUpWin : public MessageCloseWin {
 public:
  std::string UIPath() const override { return "Builds/message/MessageFreeLevelUp"; }
  void ShowByData(bool isGold, int canUseCount, Action confirmAction, EVideoType showType);

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  int mCanUseCount = 0;
  EVideoType mShowType{};
};

}  // namespace kestrow
