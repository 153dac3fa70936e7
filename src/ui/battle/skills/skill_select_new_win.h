#pragma once

#include "ui/battle/skills/skill_offer_win.h"

namespace kestrow {

struct SkillSelectNewBhvr : SkillOfferBhvr {};

/// The other way to pick skills, which nothing in the game begins: one card a turn. A skill that may still be picked
/// twice goes on to `GetSkillWin`, where a video doubles it.
class SkillSelectNewWin : public SkillOfferWin {
 public:
  std::string UIPath() const override { return "Builds/battleskill/battleskill 1"; }

 private:
  void OnRerollOffered(SkillQuality promised) override;
  void OnCardPressed(SkillSelectNewItem& card) override;
  void OnCardTaken(SkillSelectNewItem& card) override;
};

struct GetSkillBhvr : UIBehavior {
  Widget<SkillSelectNewItem> SkillItem{this, "SkillItem"};
  Widget<Button> DoubleGetButton{this, "DoubleGetButton"};
  Widget<Button> GetOneSmallButton{this, "GetOneSmallButton"};
};

class GetSkillWin : public Window<GetSkillBhvr> {
 public:
  std::string UIPath() const override { return "Builds/battleskill/battleskill 2"; }
  void ShowBySkillId(int skillId);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnClickDoubleButton();
  void OnClickOneButton();
  void CloseView();

  int mSkillId = 0;
  bool mIsVideoRequested = false;
};

}  // namespace kestrow
