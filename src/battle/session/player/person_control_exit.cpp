// The soldier's run out of a cleared stage.

#include <limits>

#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/scene_points.h"
#include "battle/session/stage_assets.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kRunAnimationSpeed = 1.25f;
constexpr float kRunSpeed = 6.25f;
/// He is running again this long before the vault's clip ends, and this far beyond where he crouched.
constexpr float kVaultOverlap = 0.2f;
constexpr float kVaultLength = 1.9f;
constexpr float kPauseAtMachine = 0.1f;
/// He stops within `kMachineReach` of a spot this far in front of the skill machine.
constexpr float kBeforeMachine = 2.f;
constexpr float kMachineReach = 1.f;
/// A run that comes no nearer its goal by `kProgress` in this long is held by something, a wall or a crowd, for good.
constexpr float kMostStalled = 3.f;
constexpr float kProgress = 0.1f;

bool HasSkillRoll() { return Game::Stage()->SceneGenerator.RandomSkillCount > 0; }

template <class Marker>
Ref<Node> FindMarker(const char* what) {
  const Ref<Marker> marker = Scenes::FindOfType<Marker>();
  if (!marker) Log::Error("The stage has no {}", what);
  return marker ? marker->GetNode() : nullptr;
}

}  // namespace

void PersonControl::LeaveCover() {
  mIsWin = true;
  LostHold();
  StopFireNotice();
  Hud().ShowOrHideReloadNotice(false);
  ListenToHolds(false);
}

void PersonControl::GotoVehicleEnd() {
  LeaveCover();
  if (HasSkillRoll()) AddBuffEffect();
}

void PersonControl::GotoSlotMachine() {
  LeaveCover();
  mState = PersonState::GotoSlotMachine;
  mMarker = FindMarker<SlotMachinePoint>("skill machine");
  mPlayer->StartRoutine(RunTo(mMarker ? mMarker->Position() + mMarker->Forward() * kBeforeMachine : kZero, true));
}

void PersonControl::GotoFinishPoint() {
  GotoVehicleEnd();
  mState = PersonState::GotoFinishPoint;
  mMarker = FindMarker<FinishPoint>("finish point");
  mPlayer->StartRoutine(RunTo(mMarker ? mMarker->Position() : kZero, !HasSkillRoll()));
}

void PersonControl::AddBuffEffect() {
  const auto wear = [this](Ref<Node> glow) {
    if (mIntensifyObj) mIntensifyObj->Destroy();
    mIntensifyObj = glow;
    glow->SetParent(GetNode());
    glow->SetPosition(GetBodyPos());
  };
  SpawnTemplate("r:Effects/buff/intensify", {this, wear});
}

/// Runs on the soldier, so that nothing which takes the hold away can leave him standing.
Routine PersonControl::RunTo(Vec3 destination, bool fromCover) {
  mDestination = destination;
  mAnimator->SetSpeed(kRunAnimationSpeed);
  SetUpperBodyReloading(false);
  if (fromCover) {
    co_await Vault();
  } else {
    co_await Seconds(kPauseAtMachine);
  }
  RunPose();
  mNearestToGoal = std::numeric_limits<float>::max();
  mNearestSince = Time::Now();
  if (fromCover) SetUpperBodyReloading(!CheckIsFull(0) || (GetNearWeaponCom(1) && !CheckIsFull(1)));
  mNav = GetNode()->GetOrAddComponent<NavAgent>();
  mNav->SetEnabled(true);
  mNav->SetStopped(false);
  mNav->speed = kRunSpeed;
  if (mMarker) mNav->SetDestination(destination);
}

Routine PersonControl::Vault() {
  SetPose(Pose::JumpOut);
  const float duration = Utils::GetAniTime(mAnimator, "JumpOut") - kVaultOverlap;
  const Vec3 from = GetNode()->Position();
  const Vec3 to = from + GetNode()->Forward() * kVaultLength;
  for (float time = 0.f; time < duration; time += Time::Delta()) {
    GetNode()->SetPosition(Lerp(from, to, time / duration));
    co_await NextFrame();
  }
}

/// A run that has no goal, or no way further toward it, has reached it too: the stage must end.
bool PersonControl::RunHasReached(float radius) {
  if (!GetIsRunning()) return false;
  const float distance = Distance(GetNode()->Position(), mDestination);
  if (distance < mNearestToGoal - kProgress) {
    mNearestToGoal = distance;
    mNearestSince = Time::Now();
  }
  return distance < radius || !mNav->HasPath() || Time::Now() - mNearestSince > kMostStalled;
}

void PersonControl::RunToSlotMachine() {
  if (mMarker) Events().Trigger(EventName::EVENT_CAMERA_MOVE, GetNode(), mMarker);
  if (RunHasReached(kMachineReach)) {
    mNav->SetStopped(true);
    SetPose(Pose::UseMachine);
  } else if (mPose == Pose::UseMachine) {
    mState = PersonState::PersonInit;
    SetPose(Pose::Neutral);
    mPlayer->ReachSkillRoll();
  }
}

void PersonControl::RunToFinishPoint() {
  if (mMarker) Events().Trigger(EventName::EVENT_CAMERA_MOVE, GetNode(), mMarker);
  if (!RunHasReached(Game::Stage()->GetFinishPointRadius())) return;
  mState = PersonState::PersonInit;
  mNav->SetStopped(true);
  SetPose(Pose::Neutral);
  mPlayer->ReachFinish();
}

}  // namespace kestrow
