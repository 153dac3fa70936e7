#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct BuyEnergyBhvr;

/// The energy pack: bought with diamonds, or by video a few times a day.
class BuyEnergyWin : public Window<BuyEnergyBhvr> {
 public:
  std::string UIPath() const override { return "Builds/message/Messagetili"; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;

  void InitView();
  void refreshEneryView();
  void CheckVideoButton();
};

}  // namespace kestrow
