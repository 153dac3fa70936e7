#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct EquipCompareBhvr;

/// A piece from the bag beside the one that is worn in its slot, judged by combat power alone. It stands in for the
/// detail window's content: cancelling returns there, and closing closes both.
class EquipCompareWin : public Window<EquipCompareBhvr> {
 public:
  std::string UIPath() const override { return "Builds/equipDetail/equipDetailduibi"; }

  /// Both pieces must be owned.
  void ShowByData(int64_t selectUid, int64_t curEquipUid, ShownAction onShown = {});

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  int64_t mSelectUid = 0;
  int64_t mCurEquipUid = 0;
};

}  // namespace kestrow
