/*
 * Runs a snap of the view onto a target as a countdown of frames. `SetShortLook` loads the
 * counter, and `UpdateAim` takes one off per call and turns the rig during the last few.
 * `CheckNearAim`, a lost target or an overshoot sets it to 0, which is the idle state.
 */
#include "battle/session/camera/assisted_aiming.h"

#include "base/text/text.h"
#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/weapons/utils.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr int kMoveWaitFrame = 30;
constexpr int kMoveDeadFrame = 20;
constexpr int kMoveFrame = 8;
constexpr float kTurnSpeed = 12.f;

}  // namespace

bool IsThreat(const Node& node) {
  return Contains(node.Name(), "shoulei") || Contains(node.Name(), "Rpg_") || node.Name() == "wallE";
}

bool IsAhead(const Node& node) { return node.Position().z > 1.f; }

void AssistedAiming::SetShortLook(Ref<Node> target, const Vec3& offset, bool isDead) {
  // A request during a snap is dropped, not queued. After a kill the counter starts at 20 + 8 =
  // 28, otherwise at 30 + 8 = 38.
  if (mShortLookFrame > 0 || !mUseShortLook) return;
  mShortLook = target;
  mShortLookFix = offset;
  mShortLookFrame = (isDead ? kMoveDeadFrame : kMoveWaitFrame) + kMoveFrame;
}

void AssistedAiming::CheckNearAim(Node& aimed) {
  if (mShortLookFrame <= 0) return;
  const Ref<Enemy> enemy = aimed.Parent() ? aimed.Parent()->GetComponent<Enemy>() : nullptr;
  // The target may be the `AimBody` below the aimed node, so that is compared too; otherwise a
  // snap would end on its own enemy.
  const bool isAnother =
      enemy && !enemy->IsDead() && mShortLook && mShortLook != &aimed && mShortLook != aimed.FindDescendant("AimBody");
  if (IsThreat(aimed) || isAnother) StopAim();
}

void AssistedAiming::UpdateAim(Node& rig) {
  // Setting the counter to 0 makes the next line return before the lost target is used.
  if (!mShortLook) StopAim();
  if (mShortLookFrame < 1 || !Game::Stage() || GamePlayModeUtil::IsActivity(Game::Stage()->PlayMode())) return;

  const float view = Utils::GetDegreeAcross(kForward, rig.Forward());
  const float target = Utils::GetDegreeAcross(kForward, mShortLook->Position());
  // With the target to the right at 30 degrees, a view at 31 has passed it and ends the snap;
  // `middle` sets no such limit.
  if ((mLastLeftRight == ELeftOrRight::right && view > target) ||
      (mLastLeftRight == ELeftOrRight::left && view < target)) {
    return StopAim();
  }
  // From 38, the first 30 calls only wait and the last 8 turn. A target that is not ahead still
  // uses up its frames.
  if (--mShortLookFrame >= kMoveFrame || !IsAhead(*mShortLook)) return;
  const Quat onTarget = LookRotation(mShortLook->Position() + mShortLookFix - rig.Position());
  // At 60 frames a second a call covers 12 / 60 = 0.2 of the turn that is left, and the last one
  // covers all of it.
  rig.SetRotation(Lerp(rig.Rotation(), onTarget, mShortLookFrame == 0 ? 1.f : Time::Delta() * kTurnSpeed));
}

}  // namespace kestrow
