#pragma once

#include "ui/battle/skills/skill_offer_win.h"

namespace kestrow {

struct SkillSelectBhvr : SkillOfferBhvr {
  Widget<Node> CloseText{this, "CloseText"};
  Widget<Button> BgCloseButton{this, "BgCloseButton"};
};

/// The skill pick after a stage: one card a turn is free, and a second costs a video. A tap beside the cards after the
/// first pick gives up the second and all turns that are left. The battle goes on when the window closes.
class SkillSelectWin : public SkillOfferWin {
 public:
  std::string UIPath() const override { return "Builds/battleskill 1/battleskill"; }

 private:
  void OnSetBehavior() override;
  void OnOfferShown() override;
  void OnRerollOffered(SkillQuality promised) override;
  void OnCardPressed(SkillSelectNewItem& card) override;
  void OnCardTaken(SkillSelectNewItem& card) override;
  Vec2 HandOffset() const override { return {0, -152}; }

  void TakeFirst(SkillSelectItem& card);
  void TakeSecond(SkillSelectItem& card);
  void OnClickBgCloseButton();
  SkillSelectBhvr& Selection() const { return dynamic_cast<SkillSelectBhvr&>(Offer()); }

  int mCurSelectNum = 0;
};

}  // namespace kestrow
