#pragma once

#include "data/guide/guide_overlay.h"
#include "ui/battle/hud/panels/hud_panel.h"
#include "ui/battle/hud/panels/weapon_panel.h"

namespace kestrow {

/// The battle's part of the tutorial: the training's lessons, which bring the buttons in one by one, and the first
/// chapter's loaned weapon and forgiving death. While a lesson is on the screen the enemies hold their fire.
class TutorialPanel : public HudPanel {
 public:
  /// At every stage's start: offers each step that may be due.
  void CheckMissionReadyGuide();
  /// In the first chapter a talk and a free revive take the place of the revive window; answers whether they did.
  bool CheckChapter1DeadGuide();

 private:
  void OnCreate() override;
  EventTable Handlers() override;
  void OnMissionStart();
  void ShowTrainTip(bool show);
  void OnGuideShow();

  void TeachAiming();
  void TeachSecondWeapon();
  void TeachMainWeapon();
  void TeachReloading(int wave);
  void CheckTryWeaponTalkGuide();
  void HandOverTryWeapon();

  Widget<WeaponPanel> Weapons{this, ""};
  Widget<CanvasGroup> Touches{this, ""};
  Widget<Node> BoomButton{this, "Boom"};
  Widget<Node> TrainTipRoot{this, "TrainTipRoot"};
  Widget<Node> TrainTip1{this, "TrainTip1"};
  Widget<Node> Weapon2GuideRoot{this, "Weapon2GuideRoot"};
  Widget<Node> BoomGuideRoot{this, "BoomGuideRoot"};
  Widget<Node> NoticeGuideRoot{this, "NoticeGuideRoot"};

  int mDeadCount = 0;
};

}  // namespace kestrow
