#pragma once

#include <vector>

#include "core/windows/ui_window.h"

namespace kestrow {

struct TopPlayerInfoBhvr;

/// The bar with the player's level and currencies. It keeps a stack of the shown views that want it, and is drawn in
/// the layer of the topmost one.
class TopPlayerInfoWin : public Window<TopPlayerInfoBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/PlayerInfo"; }
  void Hide() override { OnlyHide(); }
  /// The idle tab was left. The bar looks the same on every tab, so nothing changes.
  void ExitMiniView() {}

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void OnUIShow(ViewName name, Ref<UIBehavior> view);
  void OnUIHide(ViewName name);
  void RefreshView();

  std::vector<TopPlayerWinConfig> mCallQueue;
};

}  // namespace kestrow
