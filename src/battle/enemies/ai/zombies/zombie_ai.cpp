/*
 * Brings zombies up to the soldier's cover and has them strike, throw or blow up there. FindTarget
 * either settles for the fight or draws a point and sets off for it. In the fight ReadyToStrike
 * loads a single attack, which ToFireN spends, or ToFireN sends a zombie that stands too far out
 * back to the search. The bomber has a tree of its own without a fight branch and checks its
 * distance in OnFrame instead.
 */
#include "battle/enemies/ai/zombies/zombie_ai.h"

#include "base/random.h"
#include "battle/enemies/ai/self_blast.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/strike.h"
#include "battle/session/game_play.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/be_shoot.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr int kPointTries = 4;
constexpr float kSidestep = 0.5f;

// A fightsAbove of 1e9 switches the height test off, and a fightsWithin of -1e9, as in the
// bomber's row, the nearness test. The table keeps its rows at namespace scope because ZombieAI
// holds a reference to its row, not a copy.
constexpr ZombieAI::Approach kWalker{
    .fightsWithin = 3, .fightsAbove = 1e9f, .halfWidth = 1.5f, .nearest = 2.5f, .farthest = 2.5f, .sidestepsBeyond = 4};
// A run ends up to 0.7 m short of its point, and the bomber, which has nothing to do once it stands, blows up only
// below z 2.8: it walks to z 2, not 2.5, so that the end of its way lies below that.
constexpr ZombieAI::Approach kBomber{
    .fightsWithin = -1e9f, .fightsAbove = 1e9f, .halfWidth = 1.5f, .nearest = 2, .farthest = 2, .sidestepsBeyond = 4};
constexpr ZombieAI::Approach kThrower{
    .fightsWithin = 7, .fightsAbove = 2, .halfWidth = 2, .nearest = 6, .farthest = 10, .sidestepsBeyond = 7.5f};

/// The walker's two blows, in "state".
constexpr int kBlowLeft = 4, kBlowRight = 98;
/// From farther out it walks closer rather than strike.
constexpr float kWalkerReach = 3.5f;
/// From farther out the thrower walks closer rather than throw, unless it stands higher up than `kThrowerPerch`.
constexpr float kThrowerReach = 8, kThrowerPerch = 3;
/// On going on after a pause, from farther out than these they walk again.
constexpr float kWalkerResume = 3, kThrowerResume = 10, kStandsOnGround = 2;

const Vec3 kThrowOffset{-0.5f, 1.5f, 0};
constexpr float kThrowUpSpeed = 1.5f, kAfterThrow = 1;
constexpr char kZombieGrenade[] = "r:weapon/zombie_shoulei_01";

constexpr float kBlastBelow = 2.8f, kResumeBeyond = 3;
constexpr int kDodgeOdds = 10, kDodgeAtMost = 4;
constexpr SelfBlast kBomberBlast{"r:Effects/hitFXs/zombieHitBoom02", 3, 1.8f};

}  // namespace

bt::NodePtr ZombieAI::CreateBehaviourTree() {
  using enum Interrupt;
  return Prioritize({Death, FreezeRearming, Stun, Hurt}, bt::Selector(MoveCycle()));
}

Vec3 ZombieAI::DrawPoint() const {
  const float x = Utils::RandomRange(-mApproach.halfWidth, mApproach.halfWidth);
  const float z = mApproach.nearest == mApproach.farthest ? mApproach.nearest
                                                          : Utils::RandomRange(mApproach.nearest, mApproach.farthest);
  return {x, 0, z};
}

void ZombieAI::FindTarget() {
  // A frozen zombie keeps its state, so the search starts afresh after the thaw.
  if (Int(kFrozen) == 1) return;
  const Vec3 position = mEnemy->Position();
  if (mAsp || position.z < mApproach.fightsWithin || position.y > mApproach.fightsAbove) return SaveState(kFight);

  Vec3 point = DrawPoint();
  if (Soldier()) {
    // The counter is the number of points tested so far. Three unreachable ones are each replaced
    // by a new draw; when the fourth fails too, the zombie gives up drawing, is shifted by a
    // sidestep and goes to kMove. Without a soldier the first point is taken untested.
    for (int tries = 1; mEnemy->CanGoTo(point) == NavPathStatus::Invalid; ++tries) {
      // An unreachable point starts the growth of the sidesteps over, so the one taken on giving
      // up is 0.5 long.
      mSidesteps = 0;
      if (tries == kPointTries) {
        Log::Error(DescribeLostWay(point));
        Sidestep();
        ReMove();
        return SaveState(kMove);
      }
      point = DrawPoint();
    }
    if (position.z > mApproach.sidestepsBeyond) Sidestep();
  }
  SetOffFor(point);
}

void ZombieAI::Sidestep() {
  // The count goes up before it is used, so the steps are 0.5, 1, 1.5 and so on: from x 3, three
  // in a row lead to 2.5, 1.5 and 0. A step is not cut at the middle, so a long one can cross it,
  // and an x of exactly 0 moves to the positive side.
  const float step = kSidestep * static_cast<float>(++mSidesteps);
  const Vec3 position = mEnemy->Position();
  mEnemy->Warp({position.x > 0 ? position.x - step : position.x + step, position.y, position.z});
}

void ZombieAI::Dead() {
  RaiseKill();
  EnemyPersonAI::Dead();
}

bool ZombieAI::IsStanding() const { return mEnemy && !mEnemy->IsDead(); }

bool ZombieAI::ReadyToStrike() {
  const bool canAttack = Stage() && Stage()->IsAICanAttack();
  if (canAttack) {
    // One attack is loaded; the walker's and the thrower's ToFireN set this back to 0 once it is
    // made.
    Set(kMagazine, 1);
    Set(kReloadTime, MathReloadTime());
  } else {
    SetFireState(kReload);
  }
  mEnemy->SetSpecialAni(0);
  return canAttack;
}

AIZombie01::AIZombie01() : ZombieAI(kWalker) {}

void AIZombie01::ToFireN() {
  // The walker heads for z 2.5 and may stop 0.7 short of it, at 3.2. That is past its fightsWithin
  // of 3 but inside this reach, so it strikes from there instead of searching again.
  if (IsStanding() && mEnemy->Position().z > kWalkerReach && Int(kFrozen) != 1) return SaveState(kFind);
  if (Stage() && Stage()->IsAICanAttack()) {
    mEnemy->SetSpecialAni(SharedRandom().Value() < 0.5f ? kBlowLeft : kBlowRight);
    std::vector<Ref<BeShoot>> standing;
    if (const Ref<Node> cover = Stage()->ShelterManager->GetPlayerShelter()) {
      for (const Ref<BeShoot>& part : cover->GetComponentsInChildren<BeShoot>()) {
        if (!part->IsDead()) standing.push_back(part);
      }
    }
    // The list is empty when there is no cover as well as when its parts are all dead, and the
    // blow then falls on the soldier.
    if (!standing.empty()) {
      const Ref<BeShoot> part = standing[static_cast<size_t>(SharedRandom().Range(0, std::ssize(standing)))];
      part->BeHitted({.owner = mEnemy, .forward = GetNode()->Forward()}, 1);
    } else if (Player* soldier = Soldier()) {
      const Ref<Node> body = soldier->GetNode()->Find(PersonControl::bodyPath);
      const Ref<Collider> collider = body ? body->GetComponent<Collider>() : nullptr;
      soldier->BeHitted(collider.Get(), *mEnemy, 0, /*isBoomHurt=*/false);
    }
    Set(kMagazine, 0);
  }
  SetFireState(kReload);
}

void AIZombie01::OnMissionContinue() {
  ZombieAI::OnMissionContinue();
  // The limit equals the row's fightsWithin, so that the search does not settle for the fight
  // again by nearness.
  if (IsStanding() && mEnemy->Position().z > kWalkerResume) SaveState(kFind);
}

AIZombieThrow::AIZombieThrow() : ZombieAI(kThrower) {}

void AIZombieThrow::AIInit(Action done, int defaultState) {
  ZombieAI::AIInit(done, defaultState);
  // The height is the same 2 as the row's fightsAbove, so a thrower whose agent is switched off
  // here is sent by FindTarget to fight where it stands, not to walk.
  if (mEnemy->Position().y > kStandsOnGround && mEnemy->Agent()) mEnemy->Agent()->SetEnabled(false);
}

void AIZombieThrow::ToFireN() {
  if (IsStanding() && mEnemy->Position().z > kThrowerReach && Int(kFrozen) != 1) {
    // The row draws points out to z 10, beyond the reach of 8: a thrower on the ground that
    // stopped at z 9 searches again, while one above y 3 throws from any distance.
    if (mEnemy->Position().y <= kThrowerPerch) return SaveState(kFind);
    SaveState(kFight);
  }
  if (!Stage() || !Stage()->IsAICanAttack()) return SetFireState(kReload);
  mEnemy->PersonThrow(kThrowOffset, kThrowUpSpeed, -1, kZombieGrenade);
  Set(kMagazine, 0);
  // The rate follows the clip, so a throw of 1.5 seconds gives 2.5.
  Set(kFireRate, mEnemy->GetAniTime("StandThrow") + kAfterThrow);
}

void AIZombieThrow::OnMissionContinue() {
  ZombieAI::OnMissionContinue();
  if (!IsStanding() || mEnemy->Position().z <= kThrowerResume) return;
  if (mEnemy->Position().y < kStandsOnGround) return SaveState(kFind);
  // Pitch and roll are cleared and the heading is kept, so that it stands upright on its perch.
  GetNode()->SetEuler({0, GetNode()->Euler().y, 0});
  SaveState(kFight);
}

AIZombieBoom::AIZombieBoom() : ZombieAI(kBomber) {}

void AIZombieBoom::Init() {
  ZombieAI::Init();
  Listen(EventName::EVENT_READY_FIRE, {this, &AIZombieBoom::BeFired});
  Set(kDodging, 0);
}

void AIZombieBoom::AIInit(Action done, int defaultState) {
  ZombieAI::AIInit(done, defaultState);
  mEnemy->Type = EHumanType::wallE;
}

bt::NodePtr AIZombieBoom::CreateBehaviourTree() {
  // It has no branch for the fight: standing, it waits to be close enough to blow up.
  return bt::Selector(bt::List(
      WhenSlain([this] { Dead(); }), When(kFrozen, 1, bt::Do([this] { SetFireState(kReload); })),
      When(kDodging, 1, Hold([this] { BeHitted(); })), When(kStunned, 1, Hold([this] { mEnemy->BeEllectricAni(); })),
      bt::Selector(bt::List(When(kEnemyState, kFind, Hold([this] { FindTarget(); })),
                            When(kEnemyState, kMove, Hold([this] { MoveTo(); })),
                            When(kEnemyState, kCheck, Hold([this] { CheckPos(); }))))));
}

void AIZombieBoom::OnFrame() {
  // Checked outside the tree, so neither a dodge nor a stun holds the blast back, while freezing
  // does. The shot-down flag is still false here, which turns the blast on the soldier.
  if (!mIsBoomOK && IsStanding() && mEnemy->Position().z < kBlastBelow && Int(kFrozen) != 1) BoomOK(true);
}

void AIZombieBoom::BeFired(bool isOnTarget, int targetGuid) {
  if (mIsBoomOK || IsOnVehicleStage() || !isOnTarget || targetGuid != GUID || Int(kDodging) == 1) return;
  if (Int(kEnemyState) != kFight || Int(kFireState) > kRaise) return;
  // The draws 0 to 4 pass, the same five as under the robot's "below 5".
  if (Utils::RandomRange(0, kDodgeOdds) <= kDodgeAtMost) Set(kDodging, 1);
}

void AIZombieBoom::BeHitted() {
  if (!mIsBoomOK) SideStep();
}

void AIZombieBoom::Dead() {
  // Has to precede BoomOK, which passes it on; set later, the blast of a bomber shot down would
  // hurt the soldier.
  mIsPlayerShooted = true;
  RaiseKill();
  if (mEnemy) mEnemy->Dead();
  GetNode()->SetActive(false);
  BoomOK(true);
  StopBehaviorTree();
}

void AIZombieBoom::BoomOK(bool useSound) {
  if (std::exchange(mIsBoomOK, true)) return;
  kBomberBlast.SetOff(GetNode(), mEnemy, mIsPlayerShooted, useSound);
}

void AIZombieBoom::OnMissionContinue() {
  ZombieAI::OnMissionContinue();
  if (IsStanding() && mEnemy->Position().z > kResumeBeyond && Int(kFrozen) != 1) SaveState(kFind);
}

}  // namespace kestrow
