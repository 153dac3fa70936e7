/*
 * Applies an explosion to the shootable parts and fighters around a point, and helps with ordnance
 * that can be shot down. Collect strikes the parts through callbacks while it gathers the
 * fighters, and Apply passes those on to be damaged. Calling both would therefore strike the parts
 * twice.
 */
#include "battle/weapons/projectiles/blast.h"

#include "battle/enemies/strike.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "engine/physics/collider.h"

namespace kestrow {

Utils::BlastTargets Blast::Collect() const {
  const auto strikePart = [this](BeShoot& part, Collider& collider, bool byDrone) {
    const Vec3 outwards = collider.GetNode()->Position() - point;
    part.BeHitted({.owner = owner,
                   .collider = &collider,
                   .forward = drawsPartsIn ? -outwards : outwards,
                   .sounds = BattleSounds::Impacts(),
                   .type = type,
                   .isDrone = byDrone},
                  blindageAttack);
  };
  const Utils::PartCallbacks parts{
      .beShlterShoot = [&](ShlterBeShoot& armor, Collider& collider) { strikePart(armor, collider, false); },
      .beShoot =
          [&](BeShoot& part, Collider& collider) {
            if (part.GetNode()->Layer() != sparedLayer) strikePart(part, collider, isDrone);
          }};
  return Utils::BoomCollect(point, radius, owner, isBelong2Player, parts);
}

void Blast::Apply() const { Utils::CheckHit(!isBelong2Player, point, owner, Collect(), type, isDrone); }

void SetOffOrdnance(const Node& root) {
  if (const Ref<Boom> grenade = root.GetComponent<Boom>()) {
    grenade->BeHitted();
  } else if (const Ref<BulletCom> round = root.GetComponent<BulletCom>()) {
    round->BeHitted();
  }
}

void AttachWarningSign(Ref<Node> ordnance) {
  ObjCache::Load("r:Effects/other/shouleiTishi_01", [ordnance](std::shared_ptr<Template> sign) {
    // The sign may finish loading after the grenade or rocket is gone, so both are checked.
    if (sign && ordnance) sign->Instantiate(ordnance);
  });
}

}  // namespace kestrow
