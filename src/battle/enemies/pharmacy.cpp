/*
 * Makes a flask, holds it in its thrower's hand and flies it to a point, looking for another enemy
 * to give its buff to. CreatePharmacy sets the flask up and passes it to its callback; it then
 * hangs from the hand until StartThrow works out the curve and sets mIsThrow. From there
 * OnFixedStep moves it until it drops below ground height and is destroyed.
 */
#include "battle/enemies/pharmacy.h"

#include "base/random.h"
#include "battle/enemies/enemy.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/layers.h"
#include "battle/weapons/damage_calculator.h"
#include "core/resources/obj_cache.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// For this share of its flight it touches nobody, so that it clears its thrower.
constexpr float kClearingShare = 0.3f;
constexpr float kReach = 0.3f;
constexpr float kGroundHeight = 0.05f;
constexpr float kSecondsPerMetre = 0.12f;
constexpr float kRiseShare = 0.25f;
constexpr float kRiseUpward = 3;
constexpr int kTumble = 10;

}  // namespace

void Pharmacy::CreatePharmacy(Ref<Human> owner, bool isAddBlood, Vec3 pos, Delegate<void(Pharmacy&)> created) {
  const Quat rotation = owner ? owner->Rotation() : kNoRotation;
  const char* address = isAddBlood ? "r:weapon/shaoping_02" : "r:weapon/shaoping_01";
  ObjCache::Load(address, [=](std::shared_ptr<Template> model) {
    // The flask belongs to its thrower's battle, and comes to nothing once he or that battle has gone.
    if (!model || !owner || !owner->GameLevel) return;
    const Ref<Node> node = model->Instantiate(pos, rotation);
    const Ref<Pharmacy> flask = owner->GameLevel->CreateActor<Pharmacy>(owner.Get(), false, node.Get());
    node->SetName("shoulei_p");
    flask->Instigator = owner;
    flask->mBuffType = isAddBlood ? AIBuffType::Cure : AIBuffType::Rage;
    // Instigator must be set by now, as the hand is found through it. The callback comes last, so
    // that it gets a flask ready to be thrown.
    flask->TakeInHand();
    created(*flask);
  });
}

EventTable Pharmacy::Handlers() {
  return {{EventName::EVENT_MISSION_GOTO_SLOT_MACHINE, {this, &Pharmacy::Destroy}},
          {EventName::EVENT_MISSION_GOTO_FINISH_POINT, {this, &Pharmacy::Destroy}}};
}

void Pharmacy::Initialize() { Events().Register(Handlers()); }

// Handlers builds the same table each time, so what is taken away here matches what Initialize
// registered.
void Pharmacy::OnDestroy() { Events().Unregister(Handlers()); }

void Pharmacy::TakeInHand() {
  mIsThrow = false;
  const Ref<Enemy> enemy = Instigator.As<Enemy>();
  const Ref<Node> hand = enemy ? enemy->GetBoomHand() : nullptr;
  if (!hand) return;
  GetNode()->SetParent(hand);
  GetNode()->SetLocalPose(kZero, kNoRotation, GetNode()->LocalScale());
}

void Pharmacy::StartThrow(Vec3 fromPos, Vec3 targetPos, float ySpeed, Ref<Human> owner) {
  const float distance = Distance(fromPos, targetPos);
  mOwner = owner;
  mCurrentFlyTime = 0;
  mFlyTime = kSecondsPerMetre * distance;
  mVyStart = distance * ySpeed * kRiseShare;
  // Let go of the hand before the position is set, or the flask would go on moving with the
  // thrower.
  GetNode()->SetParent(nullptr);
  SetPosition(fromPos);
  if (!Instigator) return;
  // With nowhere to fly, it has landed.
  if (mFlyTime <= 0) return Destroy();

  LastAimingPoint = targetPos;
  mThrowPoint = Position();
  mIsThrow = true;
  mVx = (targetPos.x - mThrowPoint.x) / mFlyTime;
  mVz = (targetPos.z - mThrowPoint.z) / mFlyTime;
  // A target above the throw point gets three times the upward speed. This has to come before mG,
  // which is worked out from the final speed.
  if (targetPos.y > mThrowPoint.y) mVyStart *= kRiseUpward;
  // Solves height = speed * time + mG * time² / 2 for mG, so that the curve meets the target's
  // height just as the flight time ends. Over 10 metres on the level with ySpeed 2, the flight
  // takes 1.2 seconds and starts upward at 5, so mG is about -8.33: 6 up and 6 down.
  mG = 2 * (-(mFlyTime * mVyStart) - (mThrowPoint.y - targetPos.y)) / (mFlyTime * mFlyTime);
  Vec3 tumble;
  for (int axis = 0; axis < 3; ++axis) tumble[axis] = static_cast<float>(SharedRandom().Range(0, kTumble));
  GetNode()->SetRotation(Rotation() * FromEuler(tumble));
}

void Pharmacy::OnFixedStep() {
  if (!mIsThrow) return;
  mCurrentFlyTime += Time::kFixedStep;
  const float t = mCurrentFlyTime;
  // The position is worked out afresh from the throw point, so errors don't add up from step to
  // step; the rotation does build up, which makes the flask tumble.
  SetPosRot(mThrowPoint + Vec3(mVx * t, mVyStart * t + 0.5f * mG * t * t, mVz * t), Rotation() * FromEuler(kOne));
  // A flight of 1.2 seconds starts to look for enemies after 0.36.
  if (mCurrentFlyTime > kClearingShare * mFlyTime && TouchEnemy()) BoomOK();
  if (Position().y < kGroundHeight) Destroy();
}

bool Pharmacy::TouchEnemy() {
  for (const Ref<Collider>& other : Physics::OverlapSphere(Position(), kReach)) {
    if (other->GetNode()->Layer() != BattleLayers::Enemy) continue;
    // The collider may sit on a child node, so the enemy is looked for among its parents. The
    // thrower is told apart by ActorId and passed over.
    const Ref<Enemy> enemy = other->GetNode()->GetComponentInParent<Enemy>();
    if (!enemy || (mOwner && enemy->ActorId == mOwner->ActorId)) continue;
    if (Instigator) DamageCalculator::BossGrenadeBuff(*Instigator, *enemy, mBuffType);
    return true;
  }
  return false;
}

}  // namespace kestrow
