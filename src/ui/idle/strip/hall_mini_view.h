#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "data/items/base_item.h"
#include "ui/hall/hall_child_view.h"

namespace kestrow {

class Button;
class MiniSkillItemView;
class MiniStageProgressView;
class Slider;
class Text;
enum class MiniAIType;

/// The hall's idle tab: the idle battle plays behind it while it shows. Above, the idle stage and what it pays an hour,
/// and the ladder of stages;
/// in the middle the health of the enemy under fire and the damage numbers; below, the skill bar and the buttons that
/// claim the income, fight the stage's boss, level a skill up after a won fight, or push ahead for a video.
/// The timed steps of a challenge run to their end also when the tab changes first.
class HallMiniView : public HallChildView {
 public:
  HallChildViewType Type() const override { return HallChildViewType::Task; }
  void Initialize() override;
  void Show(bool isActiveGuideComplete, bool isByClickToggle) override;
  void Hide() override;

 private:
  void OnDestroy() override;
  EventTable Handlers();
  Routine EverySecond();

  void EachRewards();
  void UpdateDate();
  void UpdateChallengeButton();
  void UpdateSkillViews();
  void OnAutoChange();
  MiniSkillItemView* SlotOf(int skillId) const;

  void OnClickChallenge();
  void OnClickLevelUp();
  void OnClickRewardButton();
  void OnClickAddBattleSpeedButton();
  void BeginQuickChallenge();

  void OnEnemyHpChange(float hp, float damage, bool isHitHead, MiniAIType type, const std::string& name);
  void OnEnemyDead();
  void OnChallengeFinish();
  void HideBossOverlays();
  void ShowHurt(int value, bool isHead);
  Routine FloatHurt(Ref<Node> number);
  void FlyToBox(int amount);

  Widget<MiniStageProgressView> m_ProgressView{this, "StageLadder"};
  Widget<Text> MaxChapterText{this, "MaxChapterText"};
  Widget<Text> GoldEachTimeText{this, "GoldEachTimeText"};
  Widget<Text> EnergyText{this, "EnergyText"};
  Widget<Node> m_EnemyHP{this, "EnemyHP"};
  Widget<Text> EnemyName{this, "EnemyHP/EnemyName"};
  Widget<Slider> EnemyBar{this, "EnemyHP/EnemyBar"};
  Widget<Node> BossRoot{this, "BossRoot"};
  Widget<Text> BossName{this, "BossRoot/BossName"};
  Widget<Slider> BossBar{this, "BossRoot/BossBar"};
  Widget<Node> BossWarning{this, "BossWarning"};
  Widget<Node> CrossBossRoot{this, "CrossBossRoot"};
  Widget<Node> HurtRoot{this, "HurtRoot"};
  Widget<Node> HurtTemplate{this, "HurtTemplate"};
  Widget<Node> HeadHurtTemplate{this, "HeadHurtTemplate"};
  Widget<Button> RewardButton{this, "RewardButton"};
  Widget<Button> CanRewardButton{this, "CanRewardButton"};
  Widget<Node> FangZhiRedPoint{this, "FangZhiRedPoint"};
  Widget<Button> m_ChallengeButton{this, "ChallengeButton"};
  Widget<Button> m_LevelUpButton{this, "LevelUpButton"};
  Widget<Node> m_CantChallengeRoot{this, "CantChallengeRoot"};
  Widget<Text> m_CantText{this, "CantChallengeRoot/CantText"};
  Widget<Node> m_ChallengingRoot{this, "ChallengingRoot"};
  Widget<Node> FinishChapter{this, "FinishChapter"};
  Widget<Button> AddBattleSpeedButton{this, "AddBattleSpeedButton"};
  Widget<Button> m_AutoButton{this, "AutoButton"};
  Widget<Button> SkillDetailButton{this, "SkillDetailButton"};
  Widget<Node> m_DisableAutoButton{this, "DisableAutoButton"};
  Widget<Text> m_AutoTimerText{this, "DisableAutoButton/AutoTimerText"};
  std::array<Widget<MiniSkillItemView>, 6> mSlots{
      {{this, "Skill1"}, {this, "Skill2"}, {this, "Skill3"}, {this, "Skill4"}, {this, "Skill5"}, {this, "Skill6"}}};
  static constexpr size_t kManualSlots = 4;

  EventTable mHandlers;
  RoutineHandle mTimer;
  /// Whether the automatic mode ran at the last look, so that its end refreshes the rates once.
  bool mWasAuto = false;
};

}  // namespace kestrow
