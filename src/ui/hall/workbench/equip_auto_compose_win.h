#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct EquipAutoComposeBhvr;

/// Lists every compose that the workbench's current tab allows, all ticked, and carries out those that stay ticked.
class EquipAutoComposeWin : public Window<EquipAutoComposeBhvr> {
 public:
  std::string UIPath() const override { return "Builds/mix/mixpiliang"; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
  void OnHide() override;

  void ShowProposals();
  void CheckComposeButtom();
  void OnClickConfirm();
};

}  // namespace kestrow
