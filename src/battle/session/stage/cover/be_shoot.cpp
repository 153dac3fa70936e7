/*
 * Takes points off a piece after announcing the hit; when none are left, it tells the destroy
 * listener before calling `Dead`.
 */
#include "battle/session/stage/cover/be_shoot.h"

#include "base/rounding.h"
#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(BeShoot);

void BeShoot::Describe(Fields& f) { f("hp", MaxHp); }

void BeShoot::BeHitted(const Strike&, int hitNum) { Lose(hitNum); }

void BeShoot::Lose(int hitNum) {
  BeHitCB(*this, hitNum);
  CurHp = SaturatingAdd(CurHp, -hitNum);
  if (!IsDead()) return;
  BeDestroy(*this);
  Dead();
}

}  // namespace kestrow
