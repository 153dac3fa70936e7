/*
 * Lets fighters hold a stop point: they reserve one, run there, pose for a while, attack and pose
 * again. FindTarget picks the point, ToIdleN sets the hide timer, and the tick starts the attack
 * when that runs out. Each subclass supplies its AttackSteps, which lead back to kReload and so to
 * the next wait. The marksmen share a shot with a laser, while the throwers time theirs by the
 * throwing clip.
 */
#include "battle/enemies/ai/cover_ai.h"

#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "core/resources/obj_cache.h"
#include "core/util/random_util.h"
#include "engine/render/effects/ribbons.h"

namespace kestrow {
namespace {

using namespace ai_key;

enum class Stance { Crouch, Peer, Stand };
// Weights by repetition: two entries in seven crouch, two peer and three stand.
constexpr Stance kStanceOdds[] = {Stance::Crouch, Stance::Crouch, Stance::Peer, Stance::Peer,
                                  Stance::Stand,  Stance::Stand,  Stance::Stand};
/// Keeps the wait's timer from running out again before the next wait has set it.
constexpr float kNotWaiting = 999;

constexpr const char* kLaser = "r:Effects/other/miaozhun01";
constexpr int kShotSteps = 4;
/// The steps of the sniper's attack that follow his raising of the rifle.
constexpr int kSniperAim = 6, kSniperLower = kSniperAim + kShotSteps, kSniperEnd = kSniperLower + 2;

const Vec3 kThrowOffset{0, 1.5f, 0};
constexpr float kThrowUpSpeed = 1.5f, kRobotUpSpeed = 2.5f;

}  // namespace

bool CoverAI::HasCover() const { return mSelected && !mSelected->IsInvalid; }

void CoverAI::FindTarget() {
  // A point given in mAsp is taken without a search or a reservation.
  if (mAsp) {
    mSelected = mAsp;
    return SaveState(kMove);
  }

  const GamePlay& stage = *Game::Stage();
  const std::vector<Ref<AIStopPoint>>& points = stage.ShelterManager->EnemyStopPointList;
  // A reference, because the reservation must reach the manager's own set, where other fighters
  // look for it. It holds indices into the list of points: of four points with 1 invalid and 2
  // reserved, 0 and 3 are free.
  std::set<int>& reserved = stage.EnemyManager->ReservedStopPoints;
  std::vector<int> free;
  for (int index = 0; index < std::ssize(points); ++index) {
    if (points[index] && !points[index]->IsInvalid && !reserved.contains(index)) free.push_back(index);
  }
  if (free.empty()) {
    OnNoFreePoint();
    return EnemyPersonAI::FindTarget();
  }

  const int chosen = RandomUtil::RandomIntList(free);
  reserved.insert(chosen);
  mSelected = points[chosen];
  mHasChosen = true;
  // Lets the loss of this new point be reported again.
  mHasLostCover = false;
  SetOffFor(mSelected->GetNode()->Position());
}

void CoverAI::MoveTo() {
  ChangeAimBody(/*squat=*/false);
  // The point may have become invalid since it was chosen.
  if (!mHasChosen || !HasCover()) return EnemyPersonAI::MoveTo();
  mEnemy->MoveClipTo(mSelected->GetNode()->Position(), {this, &CoverAI::OnArrived});
}

bt::NodePtr CoverAI::FireAIN() {
  std::vector<bt::NodePtr> steps = AttackSteps();
  steps.push_back(FireStepAt(kReload, [this] { ToIdleN(); }));
  steps.push_back(When(kFireState, kReloading, bt::Do([this] { TakePose(); })));
  return bt::Selector(std::move(steps));
}

void CoverAI::ToIdleN() {
  if (!CheckCanAttack()) return;
  mHasPosed = false;
  Set(kHideTime, MathReloadTime());
}

void CoverAI::TakePose() {
  // This step comes round again while the wait lasts; the flag, cleared by ToIdleN, keeps him to
  // one pose for each wait.
  if (std::exchange(mHasPosed, true)) return;
  const Stance pose = HasCover() ? RandomUtil::Pick(kStanceOdds) : Stance::Stand;
  ChangeAimBody(/*squat=*/pose != Stance::Stand);
  switch (pose) {
    case Stance::Crouch: mEnemy->Hide(); break;
    case Stance::Peer: mEnemy->HideLook(); break;
    case Stance::Stand: mEnemy->Idle(); break;
  }
}

void CoverAI::UpdateEnemyState() {
  EnemyPersonAI::UpdateEnemyState();
  const bool isFighting = Int(kEnemyState) == kFight;
  // The timer is touched only in a fight and before the attack, so it stands still while he
  // shoots.
  if (isFighting && Int(kFireState) < kAttack && CountDown(kHideTime)) {
    // An attack ends on kReload, where a tick may count this timer before ToIdleN sets it; left
    // below 0, it would start the next attack without a wait.
    Set(kHideTime, kNotWaiting);
    SetFireState(kAttack);
  }
  if (!IsCanUseNav()) return SaveState(kFight);
  // Reported once until FindTarget chooses another point. A fighter who never got a point counts
  // as having lost his.
  if (isFighting && !HasCover() && !std::exchange(mHasLostCover, true)) OnCoverLost();
}

// Adds aiming, its wait, the shot and the pause after it on four successive steps. The caller must
// handle first + 4, where they end.
void MarksmanAI::AppendShot(std::vector<bt::NodePtr>& steps, int first) {
  steps.push_back(FireStepAt(first, [this] { ToAimN(); }));
  steps.push_back(WaitAt(first + 1, kAimTime));
  steps.push_back(FireStepAt(first + 2, [this] { ToFireN(); }));
  steps.push_back(WaitAt(first + 3, kFireRate));
}

void MarksmanAI::ToAimN() {
  EnemyPersonAI::ToAimN();
  ShowLaser(true);
  if (mLaser) return;
  const auto mount = [this](std::shared_ptr<Template> laser) {
    // He may aim again before the first load is done; the later answer then finds a laser in
    // place.
    if (!laser || mLaser) return;
    mLaser = laser->Instantiate(GetNode());
    // He may have fired or been hurt during the load, so the present state decides.
    ShowLaser(mIsAiming);
  };
  ObjCache::Load(kLaser, {this, mount});
}

void MarksmanAI::ShowLaser(bool show) {
  mIsAiming = show;
  if (mLaser) mLaser->SetActive(show);
}

void MarksmanAI::OnLateFrame() {
  if (!mIsAiming || !mLaser) return;
  if (IsDead()) return ShowLaser(false);
  const Enemy::AimLine line = mEnemy->GetLookPlayerCenterDirect();
  mLaser->SetPosition(line.from);
  // Unturned, the beam can take its far end as the plain offset from the near one.
  mLaser->SetRotation(kNoRotation);
  if (const auto beam = mLaser->GetComponentInChildren<LineRenderer>()) beam->SetPoint(1, line.to - line.from);
}

void MarksmanAI::ToFireN() {
  ShowLaser(false);
  // The order matters: no round is spent when he can't attack.
  if (CheckCanAttack() && SpendRound()) mIsInFOV ? mEnemy->FireNoMiss() : mEnemy->FireMiss();
}

void MarksmanAI::BeHurtted() {
  ShowLaser(false);
  EnemyPersonAI::BeHurtted();
}

void MarksmanAI::Dead() {
  ShowLaser(false);
  EnemyPersonAI::Dead();
}

bt::NodePtr AIHide::CreateBehaviourTree() {
  using enum Interrupt;
  return Prioritize({Freeze, Death, HeldHurt, Stun}, bt::Selector(MoveCycle()));
}

std::vector<bt::NodePtr> AIHide::AttackSteps() {
  // The rifle is raised on kAttack and the step after it, the shot takes 6 to 9, the lowering 10
  // and 11, and 12 ends the attack.
  auto steps = bt::List(FireStepAt(kAttack, [this] { ToPutupWeapon(); }), WaitAt(kAttack + 1, kPutupTime),
                        FireStepAt(kSniperLower, [this] { ToPutdownWeapon(); }), WaitAt(kSniperLower + 1, kPutdownTime),
                        When(kFireState, kSniperEnd, bt::Do([this] { SelectEnd(); })));
  AppendShot(steps, kSniperAim);
  return steps;
}

void AIHide::ToPutupWeapon() {
  MarksmanAI::ToPutupWeapon();
  ChangeAimBody(/*squat=*/false);
}

// Breaks off the attack at any step. The laser must go out here, as the shot that would have
// hidden it is skipped.
void AIHide::OnCoverLost() {
  SetFireState(kSniperEnd);
  ShowLaser(false);
}

void AIHide::SelectEnd() {
  // Without cover he searches again; otherwise he only waits for his next attack.
  if (!HasCover()) SaveState(kFind);
  SetFireState(kReload);
}

std::vector<bt::NodePtr> AIEnemyDodgeHide::AttackSteps() {
  // Has no rifle to raise or lower, so the empty action merely closes the shot.
  auto steps = bt::List(DoNext(
      kFireState, [] {}, kAttack + kShotSteps, kReload));
  AppendShot(steps, kAttack);
  return steps;
}

std::vector<bt::NodePtr> AIGrenade::AttackSteps() {
  return bt::List(FireStepAt(kAttack, [this] { ToThrow(); }), DoCheck(kFireState, kThrowTime, kAttack + 1, kReload));
}

void AIGrenade::ToIdleN() {
  mEnemy->StopMove();
  CoverAI::ToIdleN();
}

void AIGrenade::ToThrow() {
  ChangeAimBody(/*squat=*/false);
  mEnemy->Aim();
  mEnemy->PersonThrow(kThrowOffset, kThrowUpSpeed, /*jumpNum=*/1);
  // The next step waits until this runs out, which lets the clip finish before he reloads.
  Set(kThrowTime, mEnemy->GetAniTime("StandThrow"));
}

void AIBuynlarge::ToThrow() {
  ChangeAimBody(/*squat=*/false);
  mEnemy->Aim();
  mEnemy->ThrowWallE(kZero, kThrowOffset, kRobotUpSpeed);
  // Must be set here too, since the wait after the throw counts it down.
  Set(kThrowTime, mEnemy->GetAniTime("StandThrow"));
}

}  // namespace kestrow
