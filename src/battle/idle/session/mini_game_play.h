#pragma once

#include "base/delegate.h"
#include "battle/idle/progression/idle_battle.h"
#include "battle/idle/session/mini_enemy.h"
#include "battle/idle/session/mini_game.h"
#include "battle/session/actors/actor.h"
#include "core/events/event_manager.h"

namespace kestrow {

class MiniPlayer;

/// One session of the idle battle: it loads the street, lends the hall's figure a carrier that walks in and shoots,
/// and sends the enemies one at a time. The fight goes on while the strip is hidden, with no effect, sound or
/// animation; it shows again when the idle tab does.
class MiniGamePlay : public Actor, public IdleBattle {
 public:
  void Init(MiniGameInitParam param, Action cb);
  void Destroy() override;

  void ShowMini();
  void HideMini();
  bool IsShow() const { return mIsShow; }

  void UseSkill(int skillId, Delegate<void(bool)> okCB) override;

  MiniPlayer* GetMiniPlayer() const { return _player.Get(); }
  /// Null once its object is gone.
  MiniEnemy* GetCurrentEnemy() const { return EnemyManager.CurrentEnemy(); }
  /// A normal enemy, with nothing else to wait for.
  void CreateNormalEnemy();

  MiniGameInitParam InitParam;
  MiniEnemyManager EnemyManager;

 private:
  EventTable Handlers();
  void LoadScene(Action next);
  void LoadGameResource(Action next);
  void CreatePlayer();
  void CreateAI(Action next);
  void PutShadowUnder(Ref<Node> figure);

  void OnCreateBoss();
  void OnClearOther();
  void OnGoOn();

  Ref<MiniPlayer> _player;
  bool mIsShow = false;
  bool mIsInited = false;
};

}  // namespace kestrow
