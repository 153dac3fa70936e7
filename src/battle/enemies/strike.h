#pragma once

#include <memory>

#include "base/delegate.h"
#include "base/math.h"
#include "battle/session/actors/hurt_types.h"

namespace kestrow {

class Collider;
class Human;
struct SoundListObj;

/// One bullet or blast reaching an enemy, a vehicle or a shootable part.
struct Strike {
  Ref<Human> owner = nullptr;
  Ref<Collider> collider = nullptr;
  /// The way it travels.
  Vec3 forward{0.f};
  /// The shooter's sounds, among which are the confirmations of a hit and of a kill.
  std::shared_ptr<SoundListObj> sounds = nullptr;
  /// How many objects a piercing bullet has passed already.
  int crossCent = 0;
  /// How often the shot has been refracted.
  int splitNum = 0;
  EHurtType type = EHurtType::defaultType;
  /// Counts as a head hit wherever it lands.
  bool specialHit = false;
  /// Is told the damage, unless the strike is ignored.
  Delegate<void(int)> onDamage = nullptr;
  bool isDrone = false;
  /// Below 0 the damage is worked out by the formulas.
  int fixedDamage = -1;
};

}  // namespace kestrow
