#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "battle/session/actors/actor.h"
#include "engine/scene/node.h"

namespace kestrow {

class Animator;
class MiniBullet;

enum class MiniAIType { Normal, Boss };
KESTROW_ENUM_NAMES(MiniAIType, Normal, Boss)

/// The states of the idle battle's figures, the player's and the enemies'.
enum class PlayerState { loading, inited, run2Pos, stand, fire, run2Next, running };

/// An enemy of the idle battle: it walks in from the right, stands and fires harmless shots, takes hits that each
/// cost a tenth of its health (a thirtieth for a boss), and dies as a body that the next run leaves behind.
class MiniEnemy : public Actor {
 public:
  static constexpr Vec3 kStandPos{101.5f, 4, -10};

  void LoadResource(int enemyId, MiniAIType aiType, Action cb);
  void StartLogic();
  /// Straight to its place, ready to fight.
  void StartFight();
  void SetSpeed(float speed);
  bool IsReady() const { return _isReady; }
  MiniAIType AIType() const { return _aiType; }
  /// One hit of the player's, at that share of the usual damage.
  void BeHit(float percent, bool isHitHead);
  void OnStep();

  int EnemyId = 0;

 private:
  void OnFrame() override;
  void OnMessage(const Message& message) override;
  void SetState(int state);
  void Fire();
  void MoveBullet();
  void Die();
  Routine DeathSequence(Vec3 shot);
  Ref<Node> Muzzle() const;

  PlayerState _enemyState = PlayerState::loading;
  float _currentHP = 1;
  MiniAIType _aiType = MiniAIType::Normal;
  Ref<Animator> _animator;
  bool _isReady = false;
  float _lastFireTime = 0;
  Ref<MiniBullet> _bullet;
  Ref<Node> mRagdoll;
  bool mIsRagdollMade = false;
};

/// Which enemies the idle stage allows, and the one on the field.
class MiniEnemyManager : public Tracked {
 public:
  using Made = Delegate<void(MiniAIType, Ref<Node>)>;

  void Init();
  void Uninit();
  void LoadData();
  void GenerateEnemy(Made cb);
  void GenerateBoss(Made cb);
  void GenerateOneEnemy(int enemyId, MiniAIType aiType, Delegate<void(Ref<Node>)> cb);
  /// Null once its object is gone.
  MiniEnemy* CurrentEnemy() const { return _currentEnemy.Get(); }
  void ClearCurrentEnemy();

  std::vector<int> NormalList;
  std::vector<int> BossList;

 private:
  Ref<MiniEnemy> _currentEnemy;
};

}  // namespace kestrow
