#pragma once

#include <array>
#include <initializer_list>

#include "battle/enemies/ai/ai_base.h"
#include "battle/session/actors/human.h"

namespace kestrow {

class Enemy;
class GamePlay;
class Player;
struct AIStopPoint;
struct EnemyData;
struct EnemyWeaponData;
struct Strike;

/// The AI of the plain soldier, and the base of that of every other `Enemy`. It finds a place in its band of distance
/// from the soldier, runs there, and then goes round and round the fire cycle: reload, raise, aim, empty the magazine,
/// lower. Death, a freeze, a stun and a stagger interrupt it. The other kinds replace single steps.
class EnemyPersonAI : public AIBase {
 public:
  /// The range of world z in which it takes its stand.
  struct Band {
    float min, max;
  };

  /// Gives `node`, which has its `Enemy`, the AI of that type. An unknown type logs an error and fights as a plain
  /// soldier. Throws when the id has no row.
  static Ref<EnemyPersonAI> AddAIPersonComponent(Node& node, const std::string& aiType, int aiId);

  /// Sets the body up and loads what it needs. A summoned one starts in `defaultState`.
  virtual void AIInit(Action done, int defaultState);
  /// False when the tree can't be started.
  virtual bool AIStart(Delegate<void(Enemy&)> onDead = {});
  void StopAI() { StopBehaviorTree(); }
  void SetSuicide();

  bool IsDead() const;
  EHumanType GetHumanType() const;
  const EnemyData& GetEnemyData() const { return *mEnemyData; }
  /// The weapon in use; null when it has none.
  virtual const EnemyWeaponData* GetWeaponData() const { return mWeapons[0]; }
  /// Its first weapon is a launcher.
  bool HasRockets() const;
  /// On a vehicle stage only drones may move.
  bool IsCanUseNav() const;
  /// Whether a run that has ended there leaves it too far back to fight. A run that stalls on the way ends where it
  /// is, and behind the band the scenery at the back of the field may hide it from the soldier for good.
  bool IsTooFarBack(Vec3 position) const;

  // For bosses: a strike on one of its parts, the breaking of one, and 1 once its core is exposed.
  virtual bool BeHitted(const Strike&) { return false; }
  virtual void SetBroken(const std::string& /*name*/, Ref<Node> /*dropObj*/) {}
  virtual int GetStageNum() const { return 0; }

  // What the body reports.
  void SetBlood(int blood) override;
  /// Its run has failed: look for another place shortly.
  void ReMove();
  void EndRun() { SaveState(kFight); }
  /// A freeze begins and ends.
  void Pause();
  void Continue();
  void AiBeEllectric() { Set(ai_key::kStunned, 1); }
  void AiEndBeEllectric() { Set(ai_key::kStunned, 0); }
  void SetQuickTime() { mReloadTimePercent = 0.5f; }
  void SetNormalTime() { mReloadTimePercent = 1; }
  void SetInFOV(bool isInFOV) { mIsInFOV = isInFOV; }
  void SetHitMidPercent(float factor) { mHitMidPercent = factor; }

  /// With a stop point it fights where it was put.
  void SetStopPoint(Ref<AIStopPoint> point) { mAsp = point; }
  void ReActiveMove();

 protected:
  /// The values of "fireState" that other steps jump to or test.
  enum FireStep { kReload = 0, kReloading = 1, kRaise = 2, kAiming = 5, kShoot = 6, kShotOver = 8, kLower = 9 };

  /// It fights only from this near to the middle of the field.
  static constexpr float kZoneHalfWidth = 4;

  /// What can take the tree away from its cycles. A `HeldHurt` keeps it until the stagger is over; a `FreezeRearming`
  /// sends the fire cycle back to its start while it holds.
  enum class Interrupt { Death, Freeze, FreezeRearming, Stun, Hurt, HeldHurt, Dodge };

  virtual void Init();
  /// The interruptions in order of priority, and then the cycles.
  virtual bt::NodePtr CreateBehaviourTree();
  bt::NodePtr Prioritize(std::initializer_list<Interrupt> interrupts, bt::NodePtr cycles);
  /// The branches of "enemyState", for a selector.
  std::vector<bt::NodePtr> MoveCycle();
  virtual bt::NodePtr FireAIN() { return bt::Selector(FireCycle(kReload)); }
  /// The steps 0 to 10, the last of which leads to `after`.
  std::vector<bt::NodePtr> FireCycle(int after);
  bt::NodePtr FireStepAt(int step, Step action) { return DoNext(ai_key::kFireState, action, step, step + 1); }
  bt::NodePtr WaitAt(int step, const char* timeKey) { return DoCheck(ai_key::kFireState, timeKey, step, step + 1); }

  void UpdateEnemyState() override;
  virtual void Dead();
  /// Announces the kill, with the enemy's score, for the points of the event stages.
  void RaiseKill() const;
  /// The HP has crossed a mark at which it staggers.
  virtual void OnStagger();
  virtual void BeHurtted();
  /// Every second time, sets off its `Dodge`; only while it stands and its fire cycle is not past `latestStep`.
  bool TryToDodge(int latestStep);
  virtual void Dodge() {}
  /// Sidesteps a metre toward the middle, and stops dodging once it stands again.
  void SideStep();

  virtual void FindTarget();
  virtual void MoveTo();
  virtual void CheckPos();
  /// Plans a run.
  void SetOffFor(Vec3 point);
  /// Notes the end of a run.
  void OnArrived();

  virtual void ToIdleN();
  virtual void ToPutupWeapon();
  virtual void ToAimN();
  virtual void ToFireN();
  virtual void ToPutdownWeapon();
  /// The magazine is empty.
  virtual void SelectEnd() { SetFireState(kLower); }

  /// Whether the stage lets it attack. If not, the fire cycle goes back to its start.
  bool CheckCanAttack();
  /// Fills the magazine and starts the wait before the next attack.
  void StartReload();
  float MathReloadTime();
  void StartAimTime();
  /// Takes a round and starts the wait after it. False when there is no weapon that could fire it.
  bool SpendRound(float extraWait = 0);
  /// A real shot from within the soldier's view, and a harmless one from outside it.
  void FireByView();
  /// Tells the vehicle that it rides, if any, that it starts or stops firing.
  void TellVehicle(bool isFiring) const;
  void ChangeAimBody(bool squat);

  /// The battle goes on after a pause.
  virtual void OnMissionContinue();

  // The battle that it is in; none of them outside one.
  static GamePlay* Stage();
  static Player* Soldier();
  static bool IsOnVehicleStage();
  static bool IsBattlePaused();

  /// The first part of `AIInit`: hands the body its HP and its speed.
  void EquipBody();
  bool IsBossRow() const;

  Ref<Enemy> mEnemy;
  const EnemyData* mEnemyData = nullptr;
  std::array<const EnemyWeaponData*, 3> mWeapons{};
  Ref<AIStopPoint> mAsp;
  Band mBand{5, 12};
  bool mIsInFOV = false;
  /// Its runs also end where it gets stuck.
  bool mIsCanInterrupt = true;

 private:
  void OnMissionPause();
  bool IsStaggeredBy(int blood) const;
  void EndStagger();
  void RecoverFromStagger();
  Vec3 DrawStandPoint(float halfWidth) const;
  void RecoverFromLostWay(Vec3 lastTry);

  Delegate<void(Enemy&)> mOnDead;
  /// Made once, so that a stagger, which comes many times a frame in a crowd, allocates nothing for them.
  Action mEndStagger{this, [this] { EndStagger(); }};
  Action mRecoverFromStagger{this, [this] { RecoverFromStagger(); }};
  /// It aims this many times as long while the soldier can't see it.
  int mMidScare = 1;
  float mReloadTimePercent = 1;
  float mHitMidPercent = 1;
  /// When the present run was planned, and how long the last one took.
  float mRunStartTime = 0;
  float mRunUsedTime = 0;
  int mCantFindCount = 0;
  bool mIsFirstReload = true;
  bool mIsBeHitting = false;
  bool mWasFrozenOnTheRun = false;
};

}  // namespace kestrow
