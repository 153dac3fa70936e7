#pragma once

#include <optional>

#include "battle/weapons/utils.h"

namespace kestrow {

/// What the blast of a grenade, a rocket, a drum or an enemy's self-destruction takes from each shootable part it
/// reaches.
inline constexpr int kBlastPartDamage = 2;
/// The radius within which the sight finds an enemy's grenade or rocket, so that it can be shot down.
inline constexpr float kOrdnanceAimRadius = 1.5f;

/// What one explosion does to the fighters and the shootable parts within its reach. It has no look and no sound.
struct Blast {
  /// Damages the parts, and answers the fighters.
  Utils::BlastTargets Collect() const;
  /// Damages both.
  void Apply() const;

  Vec3 point{0.f};
  float radius = 0.f;
  Ref<Human> owner = nullptr;
  /// It spares the soldier, and sets off grenades and rockets.
  bool isBelong2Player = false;
  EHurtType type = EHurtType::defaultType;
  /// What it takes from a part.
  int blindageAttack = 0;
  /// Shootable parts on this layer are left alone.
  std::optional<int> sparedLayer = std::nullopt;
  /// The parts are struck towards its middle, not away from it.
  bool drawsPartsIn = false;
  bool isDrone = false;
};

/// Sets off the grenade or brings down the rocket whose top node this is; anything else is left alone.
void SetOffOrdnance(const Node& root);

/// Hangs the sign that marks an enemy's grenade or rocket under it.
void AttachWarningSign(Ref<Node> ordnance);

}  // namespace kestrow
