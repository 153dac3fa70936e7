#pragma once

#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"

namespace kestrow {

struct JumpStageRewardBhvr;

/// What the skipped steps added to the run, shown once the battle has loaded at a skip point. It grants nothing: the
/// run's settlement pays it. Its button leads to the skill picks owed for the skipped steps.
class JumpStageRewardWin : public Window<JumpStageRewardBhvr> {
 public:
  std::string UIPath() const override { return "Builds/tiaoguan/tiaoguanjiangli"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  std::vector<BaseItem> mDropList;
};

}  // namespace kestrow
