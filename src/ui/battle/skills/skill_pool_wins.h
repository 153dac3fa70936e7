#pragma once

#include "core/windows/ui_window.h"
#include "ui/battle/skills/skill_views.h"

namespace kestrow {

struct TotalSkillPoolBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<LoopList> Chapters{this, "Chapters"};
};

/// Every run skill, by the chapter that brings it. A tap on one shows what it does.
class TotalSkillPoolWin : public Window<TotalSkillPoolBhvr> {
 public:
  std::string UIPath() const override { return "Builds/skill/skill"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
};

struct NewLockSkillBhvr : UIBehavior {
  Widget<Button> MakeSureButton{this, "MakeSureButton"};
  Widget<LoopList> Skills{this, "Skills"};
};

/// The skills that a newly unlocked chapter brings.
class NewLockSkillWin : public Window<NewLockSkillBhvr> {
 public:
  std::string UIPath() const override { return "Builds/skill/newskill"; }

  /// For the chapter before `followingChapter`. `returnAction` runs when the window closes, or at once when that
  /// chapter brings no skill.
  void NewLockSkill(int followingChapter, Action returnAction);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  std::vector<int> mSkillIds;
  Action mReturnAction;
};

}  // namespace kestrow
