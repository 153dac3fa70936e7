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
  ComposeItemType mBeginShowType = ComposeItemType::LargeItem;
};

}  // namespace kestrow
