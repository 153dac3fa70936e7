#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct MiniGameChangeBhvr;

/// The choice of the events: those that run now first, then the weekday events that rest today, shown closed.
class MiniGameChangeWin : public Window<MiniGameChangeBhvr> {
 public:
  std::string UIPath() const override { return "Builds/chunjieevent/selectevent"; }

  /// Enters the event of that `CfgActivityBase` row.
  void Enter(int activityId);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
};

}  // namespace kestrow
