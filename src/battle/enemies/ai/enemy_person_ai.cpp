/*
 * Takes an enemy from its table row to a running behaviour tree, and turns what befalls it into
 * keys that the tree tests. `Init` plants the tree and its starting keys, `AIInit` readies the
 * body, and `AIStart` corrects the state and sets the tree going. The interruptions stand before
 * the move and fire cycles in one selector, so a key such as `kHurt` or `kFrozen` holds the cycles
 * off until it is cleared. A stagger also resets the fire step, and a thaw after a broken run the
 * enemy state, so that the cycles resume where they still make sense.
 */
#include "battle/enemies/ai/enemy_person_ai.h"

#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

/// A stagger that never reports its end lets go after this long.
constexpr float kLongestStagger = 1;
/// How far a dodge steps aside, in metres.
constexpr float kSideStep = 1;

}  // namespace

void EnemyPersonAI::Init() {
  const int weaponIds[] = {mEnemyData->weaponID01, mEnemyData->weaponID02, mEnemyData->weaponID03};
  for (size_t slot = 0; slot < mWeapons.size(); ++slot) mWeapons[slot] = Tables().CfgEnemyWeapon[weaponIds[slot]];

  const float stageBonus = Game::Stage() ? Game::Stage()->SceneGenerator.EnemyHpAddFactor : 0;
  // A base of 200 with a stage bonus of 0.25 gives 250, and fractions are cut off. Outside a stage
  // the bonus is 0.
  mMaxBlood = TruncToInt(mEnemyData->baseHP * (1 + stageBonus));
  Plant(CreateBehaviourTree());
  for (const char* key : {kMagazine, kFrozen, kDodging}) Set(key, 0);
  for (const char* key : {kReloadTime, kPutupTime, kAimTime, kFireRate, kPutdownTime, kThrowTime, kHideTime})
    Set(key, 0.f);
  // Until a stand point is drawn, the target is the enemy's own place.
  SetTargetPos(GetNode()->Position());

  Listen(EventName::EVENT_MISSION_PAUSE, {this, &EnemyPersonAI::OnMissionPause});
  Listen(EventName::EVENT_MISSION_CONTINUE, {this, &EnemyPersonAI::OnMissionContinue});
}

void EnemyPersonAI::EquipBody() {
  mEnemy->InitBlood(mCurrentBlood);
  // A `speedAdd` of 0 in the table counts as normal speed, not as standing still.
  mEnemy->InitSpeed(mEnemyData->speedAdd == 0 ? 1 : mEnemyData->speedAdd);
}

void EnemyPersonAI::AIInit(Action done, int defaultState) {
  EquipBody();
  // Runs last in a chain: the weapon's callback starts the animator, and the animator's callback
  // is this one. The summoned state is saved before `done`, so whatever `done` starts already
  // finds it. A disabled component never calls `done`.
  const Action ready{this, [=, this] {
                       if (mEnemy->IsSummon()) SaveState(defaultState);
                       if (IsEnabled()) done();
                     }};
  mEnemy->InitWeapon(mWeapons[0], {this, [=, this] { mEnemy->InitAnimator(mEnemyData->enemyAnimation, ready); }});
}

bool EnemyPersonAI::AIStart(Delegate<void(Enemy&)> onDead) {
  mOnDead = onDead;
  const Vec3 position = mEnemy->Position();
  const bool isInZone = std::abs(position.x) <= kZoneHalfWidth && position.z >= mBand.min && position.z <= mBand.max;
  // Only a saved `kFight` is corrected. With the band 5 to 12, one at x 4.5 and z 8 is too far
  // aside and must look for a place first.
  if (Int(kEnemyState) == kFight && !isInZone) SaveState(kFind);
  return IsEnabled() && RestartTree();
}

bt::NodePtr EnemyPersonAI::CreateBehaviourTree() {
  using enum Interrupt;
  return Prioritize({Death, Freeze, Stun, Hurt}, bt::Selector(MoveCycle()));
}

bt::NodePtr EnemyPersonAI::Prioritize(std::initializer_list<Interrupt> interrupts, bt::NodePtr cycles) {
  const auto branchOf = [this](Interrupt interrupt) -> bt::NodePtr {
    switch (interrupt) {
      case Interrupt::Death: return WhenSlain([this] { Dead(); });
      // The empty action is deliberate: taking this branch is enough to keep those after it from
      // running.
      case Interrupt::Freeze: return When(kFrozen, 1, bt::Do([] {}));
      case Interrupt::FreezeRearming: return When(kFrozen, 1, bt::Do([this] { SetFireState(kReload); }));
      case Interrupt::Stun: return When(kStunned, 1, Hold([this] { mEnemy->BeEllectricAni(); }));
      case Interrupt::Hurt: return When(kHurt, 1, bt::Do([this] { BeHurtted(); }));
      case Interrupt::HeldHurt: return When(kHurt, 1, Hold([this] { BeHurtted(); }));
      case Interrupt::Dodge: break;
    }
    // `Dodge` breaks out of the switch to here, so that every path through the lambda returns a
    // node.
    return When(kDodging, 1, Hold([this] { Dodge(); }));
  };
  std::vector<bt::NodePtr> branches;
  for (const Interrupt interrupt : interrupts) branches.push_back(branchOf(interrupt));
  branches.push_back(std::move(cycles));
  return bt::Selector(std::move(branches));
}

void EnemyPersonAI::UpdateEnemyState() {
  AIBase::UpdateEnemyState();
  mMidScare = mIsInFOV ? 1 : 2;
}

GamePlay* EnemyPersonAI::Stage() { return Game::Stage(); }
Player* EnemyPersonAI::Soldier() { return Game::Soldier(); }
bool EnemyPersonAI::IsOnVehicleStage() { return Game::IsVehicleStage(); }
bool EnemyPersonAI::IsBattlePaused() { return Game::IsPaused(); }

bool EnemyPersonAI::IsDead() const { return !mEnemy || mEnemy->IsDead(); }

EHumanType EnemyPersonAI::GetHumanType() const { return mEnemy->Type; }

bool EnemyPersonAI::IsBossRow() const { return static_cast<EnemyType>(mEnemyData->enemyType) == EnemyType::Boss; }

bool EnemyPersonAI::HasRockets() const {
  return mWeapons[0] && static_cast<WeaponType>(mWeapons[0]->weaponType) == WeaponType::GrenadeLauncher;
}

void EnemyPersonAI::SetBlood(int blood) {
  // The test compares the new HP with `mCurrentBlood`, so it has to come before the base class
  // takes the new value over.
  if (IsStaggeredBy(blood)) OnStagger();
  AIBase::SetBlood(blood);
}

// Splits the HP into `injureTimes` + 1 equal bands and staggers when a blow ends in a lower one.
// With 100 HP and 3 times a band is 25: from 80 to 74 the index falls from 3 to 2, while from 80
// to 75 it stays 3. A blow through several bands is still one stagger.
bool EnemyPersonAI::IsStaggeredBy(int blood) const {
  // Full HP has an index of its own, here 4, which the lightest scratch would leave, so a blow at
  // full HP is left out.
  if (mCurrentBlood == mMaxBlood || mEnemyData->injureTimes <= 0) return false;
  const float band = static_cast<float>(mMaxBlood) / static_cast<float>(mEnemyData->injureTimes + 1);
  return TruncToInt(static_cast<float>(mCurrentBlood) / band) > TruncToInt(static_cast<float>(blood) / band);
}

void EnemyPersonAI::OnStagger() {
  Set(kHurt, 1);
  // The interrupted attack is given up, and the cycle starts over with a reload.
  SetFireState(kReload);
}

void EnemyPersonAI::BeHurtted() {
  // The flag lets one stagger start its clip and its timer once, however often the tree comes by
  // before `EndStagger` clears it.
  if (std::exchange(mIsBeHitting, true)) return;
  mEnemy->BeHurtted(mRecoverFromStagger);
  After(Seconds(kLongestStagger), mEndStagger);
}

void EnemyPersonAI::RecoverFromStagger() {
  EndStagger();
  SetFireState(kReload);
}

void EnemyPersonAI::EndStagger() {
  Set(kHurt, 0);
  mIsBeHitting = false;
}

bool EnemyPersonAI::TryToDodge(int latestStep) {
  if (Int(kDodging) == 1 || Int(kEnemyState) != kFight || Int(kFireState) > latestStep) return false;
  // Draws 0 or 1 and goes on with 0. The cheaper tests come first, so a refused dodge uses up no
  // draw.
  if (Utils::RandomRange(0, 2) != 0) return false;
  Set(kDodging, 1);
  return true;
}

void EnemyPersonAI::SideStep() {
  // `kDodging` stays 1 until the body reports back, and `TryToDodge` refuses a second dodge for as
  // long.
  mEnemy->Dodge({this, [this] { Set(kDodging, 0); }}, kSideStep);
}

void EnemyPersonAI::RaiseKill() const {
  Events().Trigger(EventName::EVENT_KILL_ACTIVE_ENEMY, static_cast<EnemyType>(mEnemyData->enemyType),
                   mEnemyData->score);
}

void EnemyPersonAI::Dead() {
  mOnDead(*mEnemy);
  StopBehaviorTree();
  mEnemy->Dead();
}

void EnemyPersonAI::SetSuicide() {
  mOnDead(*mEnemy);
  StopBehaviorTree();
  mEnemy->SetSuicide();
}

void EnemyPersonAI::Pause() {
  if (mEnemy->IsMoving()) {
    // Only ever set here, so a second freeze, which finds the body already standing, doesn't
    // forget the broken run.
    mWasFrozenOnTheRun = true;
    mEnemy->StopMove();
  }
  Set(kFrozen, 1);
}

void EnemyPersonAI::Continue() {
  // The broken run is replaced by a new search. The state is saved before `kFrozen` is cleared, so
  // the thawed tree doesn't find the old `kMove`.
  if (std::exchange(mWasFrozenOnTheRun, false)) SaveState(kFind);
  Set(kFrozen, 0);
}

void EnemyPersonAI::OnMissionPause() {
  PauseTree();
  mEnemy->Pause();
}

void EnemyPersonAI::OnMissionContinue() {
  // The body is told first, so that a run which the tree takes up at once is not held back.
  mEnemy->Continue();
  // Death has stopped the tree, and the end of a pause must not start it again.
  if (!IsDead()) ContinueTree();
}

}  // namespace kestrow
