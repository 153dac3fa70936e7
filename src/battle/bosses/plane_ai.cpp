/*
 * Gives a hovering boss its own wing mounts, dodge and death on top of BossAI's fire cycle. The
 * tree puts the interrupts first, then turns the find state into the fight state and leaves the
 * volleys to FireAIN. EVENT_READY_FIRE can start a dodge, whose end goes back to the fight with a
 * new mount choice. The hull sits on the Default layer until the core is exposed, then on Enemy.
 */
#include "battle/bosses/plane_ai.h"

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/session/actors/engine_sounds.h"
#include "battle/session/layers.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr float kDodgeDistance = 4, kDodgeCooldown = 10;
/// A dodge that never reports its end lets go after this many ticks.
constexpr int kLongestDodge = 30;

}  // namespace

void AIPlane::Init() {
  BossAI::Init();
  SetHullLayer(BattleLayers::Default);
  Listen(EventName::EVENT_READY_FIRE, {this, &AIPlane::BeFired});
}

std::vector<BossAI::Mount> AIPlane::FindMounts() const {
  std::vector<Mount> wings;
  for (const std::string side : {"L", "R"}) {
    // A missing wing still gets its entry, with a null animator, so "L" stays at index 0 and "R"
    // at index 1.
    const Ref<Node> wing = GetNode()->FindDescendant(side);
    wings.push_back({side, GetNode()->FindDescendant("plane_weapon_" + side),
                     wing ? wing->GetComponentInChildren<Animator>() : nullptr});
  }
  return wings;
}

void AIPlane::SetHullLayer(int layer) const {
  if (const Ref<Node> hull = GetNode()->Find("zhengti/jiti")) hull->SetLayerInTree(layer);
}

void AIPlane::AIInit(Action done, int defaultState) {
  EnemyAnimator(mPilot).SetEnemyState(EnemyState::Aim);
  NpcSoundUtil::PlaySound(*mEnemy, NpcSoundType::Idle, NpcVecicleType::Choper);
  BossAI::AIInit(done, defaultState);
}

bt::NodePtr AIPlane::CreateBehaviourTree() {
  using enum Interrupt;
  const auto engage = [this] {
    SaveState(kFight);
    SetFireState(kReload);
  };
  return Prioritize({Freeze, Death, Hurt, Dodge},
                    bt::Selector(When(kEnemyState, kFind, Hold(engage)), When(kEnemyState, kFight, FireAIN())));
}

void AIPlane::UpdateEnemyState() {
  BossAI::UpdateEnemyState();
  if (Int(kDodging) == 1 && ++mTicksSpentDodging > kLongestDodge) {
    mTicksSpentDodging = 0;
    Set(kDodging, 0);
  }
  if (mIsReady) mEnemy->LookAtPlayer();
}

// TryToDodge is asked last, once the shot is known to be aimed at this boss's GUID and no cooldown
// runs. If it refuses, mCanDodge stays true and the next event may try again; if it agrees, 10
// seconds must pass.
void AIPlane::BeFired(bool isOnTarget, int targetGuid) {
  if (!isOnTarget || targetGuid != GUID || !mCanDodge || mIsDying || !TryToDodge(kAiming)) return;
  mCanDodge = false;
  After(Seconds(kDodgeCooldown), [this] { mCanDodge = true; });
}

void AIPlane::Dodge() {
  const auto resume = [this] {
    Set(kDodging, 0);
    SaveState(kFight);
    ChangeWeaponTrans();
  };
  mEnemy->Dodge({this, resume}, kDodgeDistance);
}

void AIPlane::OnCoreExposed() {
  SetHullLayer(BattleLayers::Enemy);
  if (const Ref<Node> canopy = GetNode()->FindDescendant("dunpai")) {
    Utils::CheckBindGround(canopy, true);
    KnockOff(*canopy);
  }
  SetFireState(kReload);
}

// The pilot drops at once, but charring, Dead and the burst wait for the length of the "Death"
// clip, so the hull stays whole while it plays.
Routine AIPlane::Perish() {
  NpcSoundUtil::PlaySound(*mEnemy, NpcSoundType::Crash, NpcVecicleType::Choper);
  mEnemy->PlayDead(/*withEffect=*/false);
  DropPilot();
  co_await Seconds(mEnemy->GetAniTime("Death"));

  MachineParts::Char(*GetNode());
  MachineParts::Show(GetNode(), "die", true);
  mEnemy->Dead();
  Disintegration();
}

void AIPlane::Disintegration() const {
  const Ref<Node> node = GetNode();
  BattleSounds::PlayExplosion(node->Position());
  MachineParts::Show(node, "AimBody", false);
  MachineParts::Burst(MachineParts::HullOf(*node)->Children());
  Utils::CheckBindGroundNoRigid(node);
}

}  // namespace kestrow
