/*
 * Alternates BossAI's fire cycle with a summon cycle, both stepping through the same "fireState".
 * ToCall asks the stage for soldiers, OnSummoned keeps them in mCalled, and CalledRun sets mIsRun,
 * after which OnFrame moves them through RunCrew. Release hands a soldier over to his own AI.
 * FinishCall then clears the count and sets the reload step, which gives the turn back to the
 * guns.
 */
#include "battle/bosses/ship_ai.h"

#include <algorithm>

#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr const char* kFireIndex = "fireIndex";
constexpr const char* kCallTime = "callTime";
constexpr const char* kRunTime = "runTime";
constexpr const char* kCallOverTime = "callOverTime";

/// Mount choices between two summons.
constexpr int kVolleysPerSummon = 3;
/// The camera follows at most this many targets before the summons wait.
constexpr size_t kMostTargets = 4;
constexpr float kRunTimeLength = 3.f, kCallOverExtra = 0.5f;
constexpr float kCrewSpeed = 3.f;
/// How near the soldier, or the gathering point, the crew are let go.
constexpr float kStormReach = 6.f, kGatherReach = 1.f;

/// The steps of "fireState" in the summon cycle.
enum CallStep { kCall = 0, kCalling = 1, kRun = 2, kRunning = 3, kOver = 4, kEnding = 5, kDone = 6 };

Ref<Enemy> BodyOf(const Ref<Node>& soldier) { return soldier ? soldier->GetComponent<Enemy>() : nullptr; }

// A seat is known by the component on the parent node, so a soldier who has been detached no
// longer counts as seated.
bool IsSeated(const Ref<Node>& soldier) {
  const Ref<Node> parent = soldier ? soldier->Parent() : nullptr;
  return parent && parent->GetComponent<AISpawnPointOnCar>();
}

}  // namespace

void ShipBossAI::Init() {
  BossAI::Init();
  Set(kFireIndex, 0);
  for (const char* key : {kCallTime, kRunTime, kCallOverTime}) Set(key, 0.f);
  if (const Ref<Node> hull = GetNode()->FindDescendant("zhengti")) mDoor = hull->GetComponent<Animator>();
  mRunPos = GetNode()->FindDescendant("simpleRunPos");
}

// The two conditions split the whole numbers without gap or overlap: 0, 1 and 2 fire, 3 and up
// summon. In the summon branch each even step below kDone acts and sets the timer that the odd
// step after it waits on, so a new step must fill its timer before its wait.
bt::NodePtr ShipBossAI::FireAIN() {
  std::vector<bt::NodePtr> call = bt::List(FireStepAt(kCall, [this] { ToCall(); }), WaitAt(kCalling, kCallTime),
                                           FireStepAt(kRun, [this] { CalledRun(); }), WaitAt(kRunning, kRunTime),
                                           FireStepAt(kOver, [this] { CalleOver(); }), WaitAt(kEnding, kCallOverTime),
                                           When(kFireState, kDone, bt::Do([this] { FinishCall(); })));
  return bt::Selector(
      bt::When(kFireIndex, bt::Operator::Smaller, kVolleysPerSummon, BossAI::FireAIN()),
      bt::When(kFireIndex, bt::Operator::Greater, kVolleysPerSummon - 1, bt::Selector(std::move(call))));
}

// With the throttle on, 4 targets still let the choice count, while 5 leave "fireIndex" as it is
// and the guns go on firing.
void ShipBossAI::CountChoice() {
  if (mThrottledByTargets && CameraManager::Instance() &&
      CameraManager::Instance()->GetAllEnemy().size() > kMostTargets)
    return;
  Set(kFireIndex, Int(kFireIndex) + 1);
}

void ShipBossAI::ToCall() {
  // CalleOver clears this flag, so a summon that is still open can't be started twice.
  if (mIsCalled) return;
  if (mDoor) mDoor->SetTrigger("personDoorO");
  // Zero means that no place has been recorded yet. The first summon records where the boss
  // stands, and later ones put it back there.
  if (mCallPos == Vec3(0.f)) {
    mCallPos = GetNode()->Position();
  } else {
    GetNode()->SetPosition(mCallPos);
  }
  mIsRun = false;
  mIsCalled = true;
  // The dead must go before the test for an empty crew, or they would keep a Gather boss from
  // calling more.
  PruneCrew();
  if (!IsDead()) {
    if (mCrew == Crew::Gather && !mCalled.empty()) {
      // Survivors are still out, so the cycle is sent to its last step and nobody new is summoned.
      SetFireState(kDone);
    } else if (const GamePlay* stage = CurrentStage()) {
      Log::Info("召唤小人");
      stage->EnemyManager->Summon(SummonAIType::Spaceship, mEnemy, {this, &ShipBossAI::OnSummoned});
    }
  }
  mEnemy->DoSpecialAni(EnemyState::Special1);
  Set(kCallTime, mEnemy->GetAniTime("zhaohuan01"));
}

void ShipBossAI::OnSummoned(const std::vector<Ref<Node>>& soldiers) {
  // A soldier fights from his seat from the start, and the summon leaves his tree alone.
  mCalled = soldiers;
  for (const Ref<Node>& soldier : mCalled) {
    if (const Ref<Enemy> body = BodyOf(soldier)) body->DoSpecialAni(EnemyState::Run);
    // A gathering crew leaves the seats at once; a storming one stays seated until CalledRun.
    if (mCrew == Crew::Gather) soldier->SetParent(nullptr);
  }
}

void ShipBossAI::CalledRun() {
  if (mCrew == Crew::StormTheSoldier) {
    // Only those still in their seats step out of them: the others have run on already.
    for (const Ref<Node>& soldier : mCalled) {
      if (!IsSeated(soldier)) continue;
      // This must come before the detaching: here zero is the seat's own origin, while without a
      // parent it would be the origin of the world.
      soldier->SetLocalPosition(Vec3(0.f));
      soldier->SetParent(nullptr);
    }
  }
  mIsRun = true;
  mEnemy->DoSpecialAni(EnemyState::Special2);
  Set(kRunTime, kRunTimeLength);
}

void ShipBossAI::CalleOver() {
  if (mDoor) mDoor->SetTrigger("personDoorC");
  mIsCalled = false;
  mEnemy->DoSpecialAni(EnemyState::Special3);
  Set(kCallOverTime, mEnemy->GetAniTime("zhaohuan03") + kCallOverExtra);
}

// Both resets are needed: the count of 0 selects the fire branch again, and kReload replaces the
// summon step that "fireState" still holds.
void ShipBossAI::FinishCall() {
  mIsRun = false;
  SaveState(kFight);
  SetFireState(kReload);
  Set(kFireIndex, 0);
}

void ShipBossAI::OnFrame() {
  const GamePlay* stage = CurrentStage();
  if (!stage || stage->IsPause) return;
  // Only the turning depends on the boss being alive. The crew move as long as mIsRun is set,
  // which is why KillCrew clears it.
  if (mIsReady && !IsDead() && !mIsDying) mEnemy->LookAtPlayer();
  if (mIsRun) RunCrew();
}

void ShipBossAI::RunCrew() {
  const Player* player = Opponent();
  if (mCrew == Crew::StormTheSoldier) {
    if (!player) return;
    const Vec3 target = player->Position();
    // The loop runs over a copy, so `soldier` stays valid while he is erased from mCalled. One
    // soldier is let go in a frame, and those behind him in the list move on in the next.
    for (const Ref<Node>& soldier : std::vector(mCalled)) {
      if (!soldier) continue;
      if (Distance(soldier->Position(), target) < kStormReach) {
        Release(soldier);
        std::erase(mCalled, soldier);
        return;
      }
      RunOn(soldier, target);
    }
    return;
  }

  if (!mRunPos) return;
  bool anyArrived = false;
  for (const Ref<Node>& soldier : mCalled) {
    if (!soldier) continue;
    if (Distance(soldier->Position(), mRunPos->Position()) < kGatherReach) {
      anyArrived = true;
    } else {
      RunOn(soldier, mRunPos->Position());
    }
  }
  if (!anyArrived) return;
  mIsRun = false;
  // Release gives each soldier CallDead, which erases from mCalled, so this loop needs a copy too.
  // The released stay in mCalled until they die, and so hold back the next summon.
  for (const Ref<Node>& soldier : std::vector(mCalled)) Release(soldier);
}

void ShipBossAI::RunOn(const Ref<Node>& soldier, Vec3 from) const {
  // The step points away from `from`, and the soldier's rotation turns it round. At z = 10 with
  // `from` at z = 0, a frame of 0.02 s gives +0.06 along z; for a soldier facing −z this becomes
  // −0.06, towards the goal. Callers pass only soldiers outside their reach, so the direction has
  // a length.
  const Vec3 way = Normalize(soldier->Position() - from) * (Time::Delta() * kCrewSpeed);
  soldier->SetPosition(soldier->Position() + soldier->Rotation() * way);
  // Where no ground is found below, it keeps its height.
  if (const auto ground = Utils::FindGroundUnder(soldier)) {
    soldier->SetPosition({soldier->Position().x, ground->y, soldier->Position().z});
  }
  if (const Ref<Enemy> body = BodyOf(soldier)) body->DoSpecialAni(EnemyState::Run);
}

void ShipBossAI::Release(const Ref<Node>& soldier) {
  const Ref<Enemy> body = BodyOf(soldier);
  if (!body || body->IsDead() || !body->ai) return;
  if (mCrew == Crew::StormTheSoldier) {
    if (const Ref<NavAgent> agent = body->Agent()) {
      agent->SetEnabled(true);
      // RunOn moved the node directly, so the agent is set down where the soldier now stands
      // before his own AI starts.
      agent->Warp(soldier->Position());
    }
    body->ai->ReActiveMove();
    body->ai->AIStart();
    return;
  }
  body->ai->AIStart({this, &ShipBossAI::CallDead});
  body->ai->EndRun();
  body->SetSpecialAni(0);
}

void ShipBossAI::CallDead(Enemy& soldier) { std::erase(mCalled, soldier.GetNode()); }

void ShipBossAI::PruneCrew() {
  std::erase_if(mCalled, [](const Ref<Node>& soldier) {
    const Ref<Enemy> body = BodyOf(soldier);
    return !body || body->IsDead();
  });
}

void ShipBossAI::KillCrew() {
  // The list is emptied first, so a CallDead raised by a death finds nothing to erase and can't
  // disturb the loop.
  const std::vector<Ref<Node>> crew = std::exchange(mCalled, {});
  mIsRun = false;
  for (const Ref<Node>& soldier : crew) {
    const Ref<Enemy> body = BodyOf(soldier);
    if (!body || body->IsDead()) continue;
    body->StopAI();
    body->Dead();
  }
}

}  // namespace kestrow
