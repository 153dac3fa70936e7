#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct MiniSkillAutoBhvr;

/// The offer of an hour of automatic mode for a video: what the idle stage pays an hour now, and with the bonuses of
/// every learned skill.
class MiniSkillAutoWin : public Window<MiniSkillAutoBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sgame/jinengshifang"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void AdditionMessage();
  void UpdateSkills();
  void OnClickClose();
  void OnClickBeginAuto();
};

}  // namespace kestrow
