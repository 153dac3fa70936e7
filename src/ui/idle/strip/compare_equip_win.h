#pragma once

#include <functional>
#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"

namespace kestrow {

struct CompareEquipBhvr;

/// After a boss window: the gear the stages just reached can drop, when their bags hold gear the stage before lacked.
/// Closing it runs the continuation; with nothing new to show the continuation runs at once.
class CompareEquipWin : public Window<CompareEquipBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sgame/reward"; }

  /// `CheckNum` true after a free challenge.
  void IsHaveNewEquip(bool CheckNum, std::function<void()> ac);

  std::vector<BaseItem> Rewards;

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnClickCloseBtn();

  std::function<void()> action;
};

}  // namespace kestrow
