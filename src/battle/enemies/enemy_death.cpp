/*
 * Takes an enemy from its last moment to its removal. Dead lets the body fall in the way of its
 * kind, while PlayDead shows a clip and counts as the death only on request; both then announce
 * the kill and see to the loot. Timed steps follow: the death effect loads, appears where the body
 * lies and, unless the body stays as a wreck, ClearAll destroys it later.
 */
#include <algorithm>

#include "battle/bosses/vehicle.h"
#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/weapons/effects/ragdoll.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "core/log.h"
#include "core/resources/obj_cache.h"
#include "core/time/timer_manager.h"
#include "data/game_db.h"
#include "data/tables/enemy_rows.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

constexpr float kDronePush = 10;
constexpr float kDroneWreckRadius = 0.3f;
constexpr float kEffectDelay = 2, kClearDelay = 3, kDropDelay = 1;

/// Along the last strike and as much upward. A death that no strike brought gives no push.
void Push(RigidBody& body, Vec3 direction, float force) {
  // For a level strike the sum is about 1.41 long, so a force of 75 gives an impulse of about 106.
  // A zero direction has no length to normalize by.
  if (direction != kZero) body.AddImpulse((Normalize(direction) + kUp) * force);
}

}  // namespace

void Enemy::Dead() {
  // Sets the flag and tests its old value in one step, so a call that comes back here through the
  // message or events below ends at once and the kill counts once.
  if (std::exchange(mIsDead, true)) return;
  GetNode()->SendMessage("OnDead");
  if (mAgent) mAgent->SetEnabled(false);
  TellVehicle();

  const BodyKind& body = BodyKindOf(Type);
  switch (body.death) {
    case BodyKind::Death::Ragdoll: Utils::CreateRagdoll(GetNode(), {this, &Enemy::BecomeRagdoll}); break;
    case BodyKind::Death::Wreck: FallAsWreck(); break;
    case BodyKind::Death::Clip: mAnimator.SetDead(); break;
    case BodyKind::Death::AtOnce: DelayDeathEffect(0); break;
    case BodyKind::Death::Left: break;
    case BodyKind::Death::WithDelay: DelayDeathEffect(kEffectDelay);
  }

  // A death without a fatal blow, such as SetSuicide, may still have HP left; they are gone before
  // the kill is announced.
  CurHp = 0;
  if (body.slowsLastKill) CheckLastEnemySlow();
  RaiseKill();
  RaiseKillEnemy();
  // EnemyDrop gives no loot for a node that is inactive, so a kind that vanishes here drops
  // nothing.
  if (body.vanishes) GetNode()->SetActive(false);
  EnemyDrop();
}

void Enemy::PlayDead(bool withEffect) {
  // Without the effect mIsDead stays false, so a later Dead still runs in full.
  if (mIsDead) return;
  StopAgent();
  mAnimator.PlayDead();
  if (withEffect) {
    mIsDead = true;
    RaiseKill();
    DelayDeathEffect(kEffectDelay);
    CurHp = 0;
    RaiseKillEnemy();
    CheckLastEnemySlow();
    EnemyDrop();
    GetNode()->SendMessage("OnDead");
  }
  TellVehicle();
}

void Enemy::SetSuicide() {
  // Must come before Dead, because RaiseKillEnemy passes this type on.
  mLastHurtType = EBehurtType::suicide;
  Dead();
}

void Enemy::TellVehicle() const {
  if (!Game::IsVehicleStage() || !BodyKindOf(Type).tellsCarrier) return;
  if (const Ref<Vehicle> carrier = GetNode()->GetComponentInParent<Vehicle>()) carrier->OnPersonDead();
}

void Enemy::BecomeRagdoll(Ref<Node> ragdoll) {
  // The ragdoll takes the place of the body, which must neither show nor collide beside it; the
  // node itself stays until ShowDeathEffect.
  for (const auto& mesh : GetNode()->GetComponentsInChildren<ModelRenderer>()) mesh->SetEnabled(false);
  for (const auto& collider : GetNode()->GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
  mRagdoll = ragdoll;
  mAnimator.SetDead();

  // The path of the node struck last is looked up again under the ragdoll, so the push lands on
  // the same limb. Where the ragdoll has no such bone, or the bone no rigid body, the path is
  // logged and the push is left out.
  const std::string path = Utils::GetPath(mBeHitTrans);
  const Ref<Node> bone = ragdoll->Find(path);
  if (const Ref<RigidBody> limb = bone ? bone->GetComponent<RigidBody>() : nullptr) {
    Push(*limb, mLastBulletForward, DeadForceScare);
  } else {
    Log::Info("pathP = {}", path);
  }
  DelayDeathEffect(kEffectDelay);
  if (Game::IsVehicleStage()) ragdoll->AddComponent<RigidBodyScript>();
}

void Enemy::FallAsWreck() {
  Node& node = *GetNode();
  mAnimator.SetDead();
  if (const Ref<Node> broken = node.FindDescendant("broken")) {
    broken->SetActive(true);
  } else {
    Log::Error("have no broken");
  }
  const Ref<Node> hull = node.FindDescendant("jiang");
  if (const auto sphere = hull ? hull->GetComponent<SphereCollider>() : nullptr) sphere->radius = kDroneWreckRadius;
  if (!GetComponent<RigidBody>()) Push(*node.AddComponent<RigidBody>(), mLastBulletForward, kDronePush);
  DelayDeathEffect(kEffectDelay);
}

void Enemy::CheckLastEnemySlow() const {
  if (Rank() == EnemyType::Boss) Events().Trigger(EventName::EVENT_MISSION_SLOW);
}

void Enemy::RaiseKillEnemy() const {
  // A gift is reported as a GiftBox whatever its rank, so listeners can tell it from a fighter.
  Events().Trigger(EventName::EVENT_KILL_ENEMY, GetNode(), ai->GUID, mLastHurtType,
                   BodyKindOf(Type).isGift ? EnemyType::GiftBox : Rank());
}

void Enemy::DelayDeathEffect(float seconds) {
  After(Seconds(seconds), [this] {
    ObjCache::StartLoad({ai->GetEnemyData().enemyDie}, {this, &Enemy::ShowDeathEffect});
  });
}

void Enemy::ShowDeathEffect() {
  // Placed at the ragdoll if there is one, since that took the push and not the enemy's own node.
  // If the cache has no effect to give, the cleanup below still goes on.
  if (const auto effect = ObjCache::GetObj(ai->GetEnemyData().enemyDie)) {
    mDeadEffect = effect->Instantiate(GetRootPos(mRagdoll ? mRagdoll : GetNode()), kNoRotation);
  }
  if (!BodyKindOf(Type).staysAsWreck) {
    // A ragdoll's body is thus destroyed about 5 seconds after the death, 2 before the effect and
    // 3 after it, plus the time of loading.
    TimerManager::Instance().Register(kClearDelay, {this, &Enemy::ClearAll}, {.owner = this});
    GetNode()->SetActive(false);
  }
  if (mRagdoll) mRagdoll->SetActive(false);
}

void Enemy::ClearAll() {
  mIsDead = true;
  Destroy();
}

void Enemy::EnemyDrop() {
  // The order of these checks matters: a summoned enemy only has the soldier run CheckFly, even if
  // its node is inactive already.
  if (!Game::Soldier() || !Game::Stage()) return;
  if (mIsSummon) return Game::Soldier()->CheckFly();
  if (!GetNode()->IsActiveInTree()) return;
  if (Game::IsVehicleStage()) return HandOutDrop();
  After(Seconds(kDropDelay), {this, &Enemy::HandOutDrop});
}

void Enemy::HandOutDrop() const {
  const auto items = DB().PlayerBattleProxy->DropEnemyItem(Game::Stage()->CurStageId(), Rank());
  Game::Soldier()->EnemyDrop(items, GetRootPos(), Rank());
}

}  // namespace kestrow
