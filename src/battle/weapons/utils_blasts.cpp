/*
 * Carries out a blast in two steps. BoomCollect walks the colliders in the sphere, pushes loose
 * bodies, reports parts through the callbacks and returns the fighters; CheckHit then deals the
 * damage to that list. The soldier is the exception, as BoomCollect hurts him itself and leaves
 * him out of the list. BlastSurvey lives for one call and keeps each fighter and each piece of
 * armour from being counted twice.
 */
#include <algorithm>

#include "battle/bosses/vehicle.h"
#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/strike.h"
#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/projectiles/blast.h"
#include "battle/weapons/utils.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// Finds the fighters behind the colliders that one blast reaches, and reports their parts on the way.
class BlastSurvey {
 public:
  explicit BlastSurvey(const Utils::PartCallbacks& parts) : mParts(parts) {}

  void Visit(Collider& collider) {
    const Ref<Node> node = collider.GetNode();
    const Ref<Node> root = node->Root();
    Ref<Human> fighter = root->GetComponent<Human>();
    if (!fighter) {
      // A root that is no fighter may still have the player somewhere below it. Its shootable part
      // is reported in either case; without a player the visit ends there.
      fighter = root->GetComponentInChildren<Player>();
      ReportShootable(collider);
    }
    if (!fighter) return;

    switch (BodyKindOf(fighter->Type).blast) {
      case BodyKind::Blast::PartOnly: ReportShootable(collider); return;
      case BodyKind::Blast::Riders:
        Add(fighter);
        // Enemies between the collider and the root are added as well as the root's own fighter.
        // Add ignores nodes without an enemy and those already listed.
        for (Ref<Node> above = node; above && above != root; above = above->Parent()) Add(above->GetComponent<Enemy>());
        return;
      case BodyKind::Blast::Armour: ReportArmor(collider, root); break;
      case BodyKind::Blast::PartAndBody:
        // A part that hands the blast on to the body has hurt it already, and the body feels one blast once.
        if (ReportShootable(collider)) mStruckThroughParts.push_back(fighter);
        break;
      case BodyKind::Blast::Body: break;
    }
    Add(fighter);
  }

  /// Each once; not those that a part has handed the blast on to.
  std::vector<Ref<Human>> Fighters() const {
    std::vector<Ref<Human>> fighters = mFighters;
    // Filtered only at the end, because a collider of the body may be visited before the part that
    // hands the blast on.
    std::erase_if(fighters,
                  [this](const Ref<Human>& fighter) { return std::ranges::count(mStruckThroughParts, fighter); });
    return fighters;
  }

 private:
  void Add(const Ref<Human>& fighter) {
    if (fighter && std::ranges::count(mFighters, fighter) == 0) mFighters.push_back(fighter);
  }

  /// True when the part hands the hit on to what it belongs to.
  bool ReportShootable(Collider& collider) const {
    if (collider.IsRetired() || !mParts.beShoot) return false;
    const Ref<BeShoot> part = collider.GetComponent<BeShoot>();
    if (!part) return false;
    const Ref<ShlterBeShoot> armour = part.As<ShlterBeShoot>();
    // Asked before the callback, since the hit may change or remove the part.
    const bool handsOn = armour && armour->HandsHitsOn();
    mParts.beShoot(*part, collider);
    return handsOn;
  }

  void ReportArmor(Collider& collider, const Ref<Node>& root) {
    for (Ref<Node> above = collider.GetNode(); above && above != root; above = above->Parent()) {
      const Ref<ShlterBeShoot> armor = above->GetComponent<ShlterBeShoot>();
      // Armour already reported in this blast is passed over and the climb goes on, so several
      // colliders of one piece strike it once. The root itself is not looked at.
      if (!armor || std::ranges::count(mArmor, armor) > 0) continue;
      mArmor.push_back(armor);
      return mParts.beShlterShoot(*armor, collider);
    }
  }

  // Held by reference, so the callbacks must outlive the survey.
  const Utils::PartCallbacks& mParts;
  std::vector<Ref<Human>> mFighters;
  std::vector<Ref<Human>> mStruckThroughParts;
  std::vector<Ref<ShlterBeShoot>> mArmor;
};

void PushAway(Node& node, Vec3 boomPos) {
  // Ten away from the blast and five up: a node at (3, 0, 0) with the blast at the origin gets
  // (10, 5, 0). Every rigid body below the node receives this same impulse.
  const Vec3 impulse = -Normalize(boomPos - node.Position()) * 10.f + kUp * 5.f;
  for (const Ref<RigidBody>& body : node.GetComponentsInChildren<RigidBody>()) body->AddImpulse(impulse);
}

/// Until its armour is gone, only the armour of the plane and the mech feels a blast.
bool IsArmored(const Ref<Human>& fighter) {
  if (BodyKindOf(fighter->Type).blast != BodyKind::Blast::Armour) return false;
  // Relies on each fighter of the Armour kind being an Enemy that has its `ai`. From stage 1 on it
  // can be hurt like the others.
  return fighter.As<Enemy>()->ai->GetStageNum() < 1;
}

}  // namespace

Utils::BlastTargets Utils::BoomCollect(Vec3 boomPos, float radius, Ref<Human> owner, bool isBelong2Player,
                                       const PartCallbacks& parts) {
  // The player's side is told by the flag or by the owner, and this decides which layer is spared.
  // Grenades and rockets go by the flag alone, so a blast that is the player's only by its owner
  // leaves them be.
  const bool isPlayerSide = isBelong2Player || (owner && owner->IsPlayer);
  const LayerMask spared = LayerMask::Only(BattleLayers::Default) | LayerMask::Only(BattleLayers::ConveyorBelt) |
                           LayerMask::Only(BattleLayers::AimBody) |
                           LayerMask::Only(isPlayerSide ? BattleLayers::Player : BattleLayers::Enemy);
  BlastSurvey survey(parts);
  // Blasts set each other off, so anything found here may be gone by its turn.
  for (const Ref<Collider>& collider : Physics::OverlapSphere(boomPos, radius, ~spared)) {
    if (!collider) continue;
    const Ref<Node> node = collider->GetNode();
    if (node->Layer() == BattleLayers::Bunker || node->Layer() == BattleLayers::Enemy) {
      PushAway(*node, boomPos);
      if (isBelong2Player) SetOffOrdnance(*node->Root());
    }
    // Asked again because setting off ordnance just above can remove this very collider.
    if (collider) survey.Visit(*collider);
  }

  BlastTargets targets;
  for (const Ref<Human>& fighter : survey.Fighters()) {
    // The callbacks ran during the survey and may have removed a fighter found earlier.
    if (!fighter) continue;
    const Ref<Node> node = fighter->GetNode();
    if (const Ref<Player> player = fighter.As<Player>()) {
      // The soldier feels only a blast from the other side, and only while its owner exists.
      if (isBelong2Player || !owner) continue;
      player->BeHitted(node->Find(PersonControl::bodyPath)->GetComponent<Collider>().Get(), *owner, 0, true);
    } else if (!IsArmored(fighter)) {
      targets.push_back({fighter, node->GetComponentInChildren<Collider>()});
    }
  }
  return targets;
}

void Utils::CheckHit(bool isPlayer, Vec3 pos, Ref<Human> owner, const BlastTargets& targets, EHurtType hurtType,
                     bool isDrone, int limitedHurt) {
  for (const CInfo& target : targets) {
    // Checked anew for each target, as an earlier hit in this loop may have removed the owner or a
    // later target.
    if (!owner || !target.person || !target.hittedCollider) continue;
    if (isPlayer) {
      // Each valid target costs the soldier one hit, so three targets mean three.
      if (Player* player = Game::Soldier()) player->BeHitted(target.hittedCollider.Get(), *owner, 0, true);
      continue;
    }
    Strike strike{.owner = owner,
                  .collider = target.hittedCollider,
                  .forward = Normalize(target.person->Position() - pos),
                  .sounds = BattleSounds::Impacts(),
                  .type = hurtType,
                  .isDrone = isDrone};
    // A vehicle is tried first and does not receive `limitedHurt`; only the enemy branch passes it
    // on.
    if (const Ref<Vehicle> vehicle = target.person.As<Vehicle>()) {
      vehicle->BeHitted(strike);
    } else if (const Ref<Enemy> enemy = target.person.As<Enemy>()) {
      strike.fixedDamage = limitedHurt;
      enemy->BeHitted(strike);
    }
  }
}

}  // namespace kestrow
