#pragma once

#include "core/time/timer.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct FashionAdditionBhvr;
struct SuitIllustratedBhvr;

/// What the worn skins give: the main weapon's skin, the sub weapon's, and the outfit and face together. It reads them
/// again every second while it is open.
class FashionAdditionWin : public Window<FashionAdditionBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/shizhuangshuxing"; }

  /// The sum of the first bonus lines of the worn outfit and face, in percent.
  static float OtherAddition();

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;
  void GetFashionAddition();

  Timer UpTimer;
};

/// Every suit of skins: its pieces, lit when ever owned, and its bonus lines, lit once enough pieces were owned.
class SuitIllustratedWin : public Window<SuitIllustratedBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/taozhuangtujian"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
};

}  // namespace kestrow
