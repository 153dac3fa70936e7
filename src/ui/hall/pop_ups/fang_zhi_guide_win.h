#pragma once

#include "core/windows/ui_window.h"
#include "data/guide/guide_overlay.h"

namespace kestrow {

struct FangZhiGuideBhvr;

/// Announces a hall feature that has just opened: its icon and name over a dimmed backdrop. When the player closes it
/// the backdrop fades and the icon flies to where the feature's button is, and then the button shows.
class FangZhiGuideWin : public Window<FangZhiGuideBhvr> {
 public:
  std::string UIPath() const override { return "Builds/guide/fangzhi"; }

  void ShowByPos(Vec3 position, Action onShown, Action onHidden, GuideType type);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;
  void OnComplete();

  Vec3 mPos{0};
  Action mHideAction;
  GuideType mGuideType = GuideType::Activity;
  bool mIsClosing = false;
};

}  // namespace kestrow
