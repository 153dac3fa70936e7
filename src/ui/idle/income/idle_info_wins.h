#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct FangZhiMessageBhvr;
struct FangZhiDetailBhvr;

/// The current idle stage's base income an hour, and the bonuses that raise it.
class FangZhiMessageWin : public Window<FangZhiMessageBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sgame/fangzhi 1"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void Additions();
};

/// The patrol's stamina as the record keeps it.
class FangZhiDetailWin : public Window<FangZhiDetailBhvr> {
 public:
  std::string UIPath() const override { return "Builds/fangzhi/powerinfo"; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnPrivilegeChange();
};

}  // namespace kestrow
