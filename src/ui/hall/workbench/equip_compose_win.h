#pragma once

#include "core/windows/ui_window.h"
#include "data/equipment/player_equip_compose_proxy.h"

namespace kestrow {

struct EquipComposeBhvr;

/// The workbench, where identical pieces or materials are merged into better ones. It draws the compose proxy's
/// selection and passes taps on; automatic composing and batch decomposing are reached from here.
class EquipComposeWin : public Window<EquipComposeBhvr> {
 public:
  std::string UIPath() const override { return "Builds/mix/mix"; }

  /// A plain `Show` opens the tab that was last given here.
  void ShowByComposeType(ComposeItemType tab);
  /// Points the tutorial at the close button, if that step is due.
  void CheckCloseGuide();
  /// Where the decompose button is, for the get-stronger finger.
  Vec3 GetDeComposeButtonPos() const;
  /// Shows the window as a plain `Show` does, and points the get-stronger finger at the decompose button once the
  /// window has opened.
  void ShowWithDecomposeFinger();

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;

  void OnActiveToggle(ComposeItemType tab);
  void RefreshView() { OnActiveToggle(mCurComposeItemType); }
  void OnRefreshComposeView();
  void RefreshComposeButtonState();
  void CheckRedPoint();

  void OnClickCompose();
  void OnClickAutoCompose();
  void OnClickClose();

  void CheckOpenGuide();
  void CheckMaterialGuide();

  ComposeItemType mCurComposeItemType = ComposeItemType::LargeItem;
  bool mIsDecomposeFingerDue = false;
  ComposeItemType mBeginShowType = ComposeItemType::LargeItem;
};

}  // namespace kestrow
