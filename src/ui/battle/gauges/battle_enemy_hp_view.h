#pragma once

#include "battle/session/health_bar_single_manager.h"
#include "engine/anim/tween.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// The small bar over an enemy, which shows for three seconds after each hit. Its front slider jumps to the new HP and
/// the slow one behind it follows. Layout "Builds/gameplay/enemyblood"; the boss's and the soldier's bars build on it.
class BattleEnemyHPView : public EnemyHealthBar {
 public:
  /// `name` is a language key.
  void Init(const std::string& name, int hp, int id, Ref<Node> target, EnemyType type, int hpLayers) override;
  void UpdateHp(int current, int total) override;
  void UpdatePos(float deltaTime) override;
  void PlayDead() override;
  void Exit() override;

  void WriteName(const std::string& name);
  void ChangeEnemyType(EnemyType type);
  void Show() { GetNode()->SetActive(true); }
  virtual void Hide() { GetNode()->SetActive(false); }

  Widget<Slider> HpSlider{this, "HpSlider"};
  Widget<Slider> SlowHpSlider{this, "SlowHpSlider"};
  Widget<Text> NameText{this, "NameText", Need::Optional};

 protected:
  virtual void MakeEnemyTypeDiff(EnemyType type);
  void FillSliders();

  int mCurrentBlood = 0;

 private:
  void FollowSlowly();
  void StopFollowing();
  void KeepNameOnScreen();

  float mActiveTime = 0;
  Tween mSlowHpTween;
  RoutineHandle mWaitPlaySlow;
  bool mHasFollowed = false;
};

}  // namespace kestrow
