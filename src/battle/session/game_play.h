#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "battle/session/actors/actor.h"
#include "battle/session/game_play_mode.h"
#include "battle/session/game_play_timer.h"
#include "battle/session/stage/scene_generator.h"

namespace kestrow {

class AirdropManager;
class Enemy;
class EnemyManager;
class EnemyStepCounter;
class EnemyStepTimer;
class Node;
class PlateManger;
class Player;
class ShelterManager;
class SpawnPointManager;
struct BattleStats;
struct GameInitParam;

/// One stage of a battle, from its loading to its end. It owns the stage's services and answers questions about it.
class GamePlay : public Actor {
 public:
  GamePlay();
  ~GamePlay() override;

  void Initialize() override;
  void Destroy() override;

  /// Loads the scene, its layout, the camera, the soldier and the first enemies. When something that the stage cannot
  /// do without is missing, that is logged and `onFailed` runs in place of `onLoaded`.
  void Init(std::shared_ptr<GameInitParam> param, Action onLoaded, Action onFailed);
  void Begin();
  void Tick(float deltaTime);

  /// Stops game time. Each is ignored when the stage is in that state already.
  void Pause();
  void Continue();

  int CurChapterId() const { return SceneGenerator.ChapterId; }
  int CurStep() const { return SceneGenerator.StepId; }
  int CurStageId() const { return SceneGenerator.StageId; }
  GamePlayMode PlayMode() const { return SceneGenerator.PlayMode; }
  kestrow::StageType StageType() const { return SceneGenerator.StageType; }
  bool IsVehicleStage() const { return GamePlayModeUtil::GetTargetKind(PlayMode()) == GamePlayTargetKind::Vehicle; }
  int GetMainSheterHpMaxPoint() const { return SceneGenerator.MainShelterHpPoint; }
  /// How near to the finish marker the soldier's last run ends.
  float GetFinishPointRadius() const { return SceneGenerator.RandomSkillCount > 0 ? 5.f : 10.f; }

  float CurPower() const;
  float GetEnemyDropCoinRateAddition() const;
  float GetEnemyDropCurePropRateAddition() const;
  bool IsPlayerIncreasedLucky() const;
  /// True in training, where nothing kills the soldier.
  bool IsPlayerInvincible() const;

  std::vector<Ref<Enemy>> GetAliveEnemy() const;
  int GetAliveEnemyCount() const;
  int GetAliveVehicleCount() const;
  int GetAliveFixedTimeAICount() const;
  /// Vehicles on a vehicle stage, otherwise enemies; those still being spawned count.
  int GetAliveModeAICount() const;
  bool IsAllEnemySpawned() const;
  bool IsAllEnemySpawnedAndDead() const;

  /// Whether enemies and the drone may fire; the tutorial holds them back.
  bool IsAICanAttack() const { return mIsCanShoot; }
  void SetAICanShoot(bool canShoot) { mIsCanShoot = canShoot; }

  void MainVehicleGotoPetroStation(Action onArrived);
  void MainVehicleRush(Action onGone);
  /// Puts a fresh cover in the place of the soldier's.
  void ReloadPlayerShelter();

  std::shared_ptr<GameInitParam> InitParam;
  kestrow::SceneGenerator SceneGenerator;
  const std::unique_ptr<kestrow::ShelterManager> ShelterManager;
  const std::unique_ptr<kestrow::SpawnPointManager> SpawnPointManager;
  const std::unique_ptr<kestrow::EnemyManager> EnemyManager;
  const std::unique_ptr<kestrow::PlateManger> PlateManger;
  const std::unique_ptr<kestrow::AirdropManager> AirdropManager;
  const std::unique_ptr<kestrow::EnemyStepTimer> EnemyStepTimer;
  const std::unique_ptr<kestrow::EnemyStepCounter> EnemyStepCounter;
  kestrow::GamePlayTimer GamePlayTimer;
  bool IsBegin = false;
  bool IsPause = false;
  /// The soldiers listed over all the stage's enemy steps.
  int MaxEnemyCount = 0;

 protected:
  void OnFixedStep() override;

 private:
  // The steps of the load, in order. Each runs `done` when the next may start.
  void ClearScene(Action done);
  void LoadScene(Action done);
  void LoadSenceConfig(Action done);
  void CreateDydamicObjects(Action done);
  void CreateCamera(Action done);
  void CreateNavMesh(Action done);
  void CreatePlayer(Action done);
  void CreateVehicleShelter(Action done);
  void CreateAI(Action done);
  void PostLoad(Action done);

  void FailLoad(const std::string& missing);
  void LoadServices();
  void EquipPlayer(Ref<Node> figure, const BattleStats& stats, Action done);
  void PlacePlayer(Player& player) const;
  void RestorePlayer(Player& player) const;

  Action mOnLoadFailed;
  std::string mPlayerShelterAddress;
  Ref<Node> mPlayerShelter;
  float mTimescaleBeforePause = 1.f;
  bool mIsCanShoot = true;
};

}  // namespace kestrow
