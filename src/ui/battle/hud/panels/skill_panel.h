#pragma once

#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {

/// A banner with a skill's icon, name and, if its layout has room, description. Its clip takes it away again.
class SkillBanner : public View {
 public:
  /// A skill that the table lacks shows nothing.
  void Play(int skillId);

 private:
  void OnMessage(const Message&) override { GetNode()->SetActive(false); }

  Widget<Text> SkillName{this, "SkillName"};
  Widget<Image> SkillIcon{this, "SkillIcon"};
  Widget<Image> SkillColor{this, "SkillColor"};
  Widget<Text> SkillDes{this, "SkillDes", Need::Optional};
};

/// Shows the run's skills at work: a badge beside the weapons or the grenade for each element, and a banner when a
/// skill saves the soldier.
class SkillPanel : public HudPanel {
 public:
  void ShowSkillTakeEffect(int skillId) { SkillRoot->Play(skillId); }
  /// Lights the badges of every skill picked so far.
  void RestartGame();

 private:
  static constexpr int kSlots = 4;

  EventTable Handlers() override;
  void OnGetBuffShow(int skillId);

  Widget<SkillBanner> SkillRoot{this, "SkillRoot"};
  Widgets<Node> MainWaeponBuff{this, "MainBuffIcon/Slot", kSlots};
  Widgets<Node> AssistantWeaponBuff{this, "AssistantBuffIcon/Slot", kSlots};
  Widgets<Node> BombBuff{this, "BombBuffIcon/Slot", kSlots};
};

}  // namespace kestrow
