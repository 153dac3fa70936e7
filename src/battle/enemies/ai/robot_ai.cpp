/*
 * Takes a thrown robot through a toss, a hover and a straight flight that ends in its blast. The
 * tree picks the stage from the keys and its callbacks set the speed and the flags, while
 * OnFixedStep does the moving and, once the toss is over, pushes the state on to kMove. From there
 * ChangeState starts DelayFly, which sets kNormalFly after the birth clip and so brings in FlyTo.
 * Arriving and being slain both end in BoomOK.
 */
#include "battle/enemies/ai/robot_ai.h"

#include "battle/enemies/ai/self_blast.h"
#include "battle/enemies/enemy.h"
#include "battle/session/player/player.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr char kNormalFly[] = "normalFly";
/// How long it is tossed before it stops in the air and can be shot.
constexpr float kTossBeforeHittable = 0.8f;
constexpr float kFlySpeed = 2, kReach = 1;
constexpr SelfBlast kBlast{"r:Effects/hitFXs/effectHitBoom01", 4};
constexpr int kDodgeOdds = 10, kDodgeBelow = 5;
/// The controller's "state" while it announces itself and flies.
constexpr int kFlying = 1;
const Vec3 kWaitingPlace{0, -100, 0};

}  // namespace

void AIWallE::Init() {
  EnemyPersonAI::Init();
  Listen(EventName::EVENT_READY_FIRE, {this, &AIWallE::BeFired});
  Set(kDodging, 0);
  Set(kNormalFly, 0);
  mAni = GetNode()->GetComponent<Animator>();
}

bt::NodePtr AIWallE::CreateBehaviourTree() {
  // The branches stand in order of rank: death comes first, so that a frozen robot can still die,
  // and the empty action under kFrozen keeps the lower branches from running.
  return bt::Selector(bt::List(WhenSlain([this] { Dead(); }), When(kFrozen, 1, bt::Do([] {})),
                               When(kDodging, 1, Hold([this] { BeHitted(); })), When(kStunned, 1, Hold([this] {
                                                                                       mEnemy->BeEllectricAni();
                                                                                       // OnFixedStep flies the robot for as long as this is
                                                                                       // set. FlyTo sets it again, with a fresh aim, when
                                                                                       // the tree gets back to it.
                                                                                       mIsStreetFly = false;
                                                                                     })),
                               When(kNormalFly, 1, Hold([this] { FlyTo(); })),
                               bt::Selector(bt::List(When(kEnemyState, kFind, Hold([this] { DoNothing(); })),
                                                     When(kEnemyState, kMove, Hold([this] { ChangeState(); }))))));
}

void AIWallE::StartBeThrow(Ref<Enemy> owner, Ref<Player> target, float waitTime, Vec3 pos, Vec3, float flyTime,
                           float upSpeed) {
  mOwner = owner;
  mTarget = target;
  GetNode()->SetPosition(kWaitingPlace);
  StartRoutine(DelayBeTrow(waitTime, pos, flyTime, upSpeed));
  if (IsOwnerLost()) Dead();
}

bool AIWallE::IsOwnerLost() const { return !mOwner || mOwner->IsDead(); }

Vec3 AIWallE::PlayerCenterPos() const { return mTarget ? mTarget->GetBodyPos() : kZero; }

Routine AIWallE::DelayBeTrow(float waitTime, Vec3 pos, float flyTime, float upSpeed) {
  co_await Seconds(waitTime);
  GetNode()->SetPosition(pos);
  mParabola.Launch(pos, PlayerCenterPos(), flyTime, upSpeed);
  if (IsOwnerLost()) Dead();
}

void AIWallE::DoNothing() {
  // A flight time of zero means that the toss has not begun. Once in the air, the robot goes on
  // without its thrower.
  if (IsOwnerLost() && mParabola.GetFlyTime() == 0 && !mIsTossOver) Dead();
}

void AIWallE::ChangeState() {
  if (mAni) mAni->SetInteger("state", kFlying);
  StartRoutine(DelayFly(mAni ? Utils::GetAniTime(mAni, "birth") : 0));
}

Routine AIWallE::DelayFly(float waitTime) {
  co_await Seconds(waitTime);
  if (!IsDead()) Set(kNormalFly, 1);
}

void AIWallE::FlyTo() {
  mAimedAt = PlayerCenterPos();
  GetNode()->LookAt(mAimedAt);
  if (mAni) mAni->SetInteger("state", kFlying);
  mSpeed = Normalize(mAimedAt - GetNode()->Position()) * kFlySpeed;
  mIsStreetFly = true;
}

void AIWallE::OnFixedStep() {
  if (mIsBoomOK || !mEnemy) return;
  const Ref<Node> node = GetNode();
  if (mIsTossOver || mParabola.GetFlyTime() > kTossBeforeHittable) {
    // The exchange yields the old value, so SetCanBeHit runs on the first step after the toss and
    // not again.
    if (!std::exchange(mIsTossOver, true)) SetCanBeHit();
    node->LookAt(PlayerCenterPos());
    SaveState(kMove);
  } else {
    node->SetPosition(mParabola.Advance(Time::kFixedStep));
  }

  if (!mIsStreetFly || IsDead() || mIsDead) return;
  const Vec3 before = node->Position();
  node->SetPosition(before + mSpeed * Time::kFixedStep);
  // Past the point that it aimed at, it would fly on for good.
  const bool hasPassed = Dot(mAimedAt - node->Position(), mSpeed) <= 0;
  // The distance is taken to where the soldier is now, the pass test to the point recorded by
  // FlyTo. With a speed of (0, 0, -2) and an aim at z 0, a robot at z -0.1 gives 0.1 * -2 = -0.2,
  // so it has passed.
  if (Length(PlayerCenterPos() - node->Position()) < kReach || hasPassed) {
    mIsStreetFly = false;
    return BoomOK(/*useSound=*/true);
  }
  Events().Trigger(EventName::EVENT_ENEMY_DIS, node, 0.6f);
}

void AIWallE::SetCanBeHit() {
  const Ref<Node> node = GetNode();
  node->SetName("wallE");
  for (const char* child : {"tishi", "AimBody"}) {
    if (const Ref<Node> found = node->FindDescendant(child)) found->SetActive(true);
  }
  if (const Ref<Node> body = node->FindDescendant("role_jiti")) {
    if (const auto collider = body->GetComponent<Collider>()) collider->SetEnabled(true);
  }
}

void AIWallE::BeFired(bool isOnTarget, int targetGuid) {
  if (!isOnTarget || targetGuid != GUID || Int(kDodging) == 1) return;
  if (Utils::RandomRange(0, kDodgeOdds) < kDodgeBelow) Set(kDodging, 1);
}

void AIWallE::BeHitted() {
  if (!mIsBoomOK) SideStep();
}

void AIWallE::Dead() {
  mIsTossOver = true;
  // Must be set before BoomOK, which hands it to the blast to choose whom it hurts. A robot that
  // dies because its owner is lost counts as shot down too.
  mIsPlayerShooted = true;
  if (mEnemy) mEnemy->Dead();
  GetNode()->SetActive(false);
  BoomOK(/*useSound=*/true);
  StopBehaviorTree();
}

void AIWallE::BoomOK(bool useSound) {
  // SetOff calls Dead on the body, which can lead the tree back here through its slain branch; the
  // flag, raised first, ends that second call.
  if (std::exchange(mIsBoomOK, true)) return;
  kBlast.SetOff(GetNode(), mEnemy, mIsPlayerShooted, useSound);
  mIsDead = true;
}

}  // namespace kestrow
