#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct MiniSkillDetailBhvr;

/// Every idle skill in table order: its level, cool-down and what it adds now and with each level.
class MiniSkillDetailWin : public Window<MiniSkillDetailBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sgame/jinenginfo"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void UpdateData(size_t line, int skillId);
};

}  // namespace kestrow
