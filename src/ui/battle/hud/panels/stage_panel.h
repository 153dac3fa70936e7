#pragma once

#include "battle/session/actors/hurt_types.h"
#include "ui/battle/gauges/battle_boss_hp_view.h"
#include "ui/battle/gauges/enemy_step_view.h"
#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {

class Enemy;

/// The top of the battle screen: the stage's number, its save point, its waves, and its boss with his warning and his
/// bar. It also chooses the music that goes with them.
class StagePanel : public HudPanel {
 public:
  /// The step at which the current stage's load began.
  int GameStartStep = 1;

 private:
  EventTable Handlers() override;
  void OnMissionStart();
  void SetSavePointInfoView();
  void OnMissionComplete();
  void OnEnemyStart(Enemy& enemy);
  void OnEnemyKilled(Ref<Node>, int id, EBehurtType hurt, EnemyType type);
  void OnGotoNextStep(int step, int stepCount);
  void OnLeftSeconds(int seconds);

  Widget<Text> StageText{this, "StageText"};
  Widget<Node> StageRoot{this, "StageRoot"};
  Widget<Node> SaveJumpPointInfoView{this, "SaveJumpPointInfoView"};
  Widget<Text> SaveTextInfo{this, "SaveJumpPointInfoView/Text"};
  Widget<Node> BossWarning{this, "BossWarning"};
  Widget<Node> BossRoot{this, "BossRoot"};
  Widget<BattleBossHPView> BossHpView{this, "BossHpView"};
  Widget<kestrow::EnemyStepView> EnemyStepView{this, "EnemyStepView"};

  bool mIsCreateBoss = false;
};

}  // namespace kestrow
