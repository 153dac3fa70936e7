#pragma once

#include <map>
#include <string>

#include "battle/session/actors/hurt_types.h"
#include "core/events/event_manager.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"

namespace kestrow {

class Node;

/// An enemy's health bar, as the battle drives it.
class EnemyHealthBar : public View {
 public:
  /// Makes the bar full and alive, and sets `mTarget` and `mEnemyType`.
  virtual void Init(const std::string& name, int hp, int id, Ref<Node> target, EnemyType type, int hpLayers) = 0;
  virtual void UpdateHp(int current, int total) = 0;
  /// Keeps the bar over its target; called after every frame that is not paused.
  virtual void UpdatePos(float deltaTime) = 0;
  virtual void PlayDead() = 0;
  /// Forgets the enemy.
  virtual void Exit() = 0;

  Ref<Node> mTarget;
  EnemyType mEnemyType = EnemyType::None;
  bool isDead = false;
};

/// Keeps the enemies' health bars and floats a number for every hit. Since it hears every kill, it is also what
/// notices that a stage is cleared and sends the soldier on.
class HealthBarSingleManager : public Component {
 public:
  /// Null before the first battle.
  static HealthBarSingleManager* Instance();
  /// The instance, which is made when there is none.
  static HealthBarSingleManager& Ensure();
  /// The bars not marked dead.
  static int GetEnemyNum();

  /// The bars in use, by their enemy's id.
  const std::map<int, Ref<EnemyHealthBar>>& healthDic() const { return mHealthDic; }
  /// Lets the screen's own boss bar take the place of the boss's pooled bar, when there is one.
  void ReplaceBossHPView(EnemyHealthBar& bossView);

  /// When every enemy has spawned and died, announces it and starts the walk to the end of the stage.
  void CheckStageClear();
  /// Drops every bar and number, and cancels a walk that has not begun.
  void Clear();
  void DestroyThis();

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  EventTable Handlers();
  void onInitHealth(Ref<Node> enemy, int hp, int id, EnemyType enemyType, int hpLayers);
  void onUpdateHealth(int id, EBehurtType part, int hp, int maxHp, Ref<Node> anchor, EBehurtType type, int damage);
  void onClearHealth(Ref<Node> enemy, int id);
  Ref<EnemyHealthBar> BarOf(int id) const;
  void RemoveBar(int id);
  Routine DelayAddHP();
  Routine LaterWin();

  std::map<int, Ref<EnemyHealthBar>> mHealthDic;
  Ref<EnemyHealthBar> mBossView;
  bool mIsLeaving = false;
};

}  // namespace kestrow
