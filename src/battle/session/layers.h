#pragma once

#include "engine/scene/layers.h"

namespace kestrow {

/// The layers that the battle gives a meaning to.
struct BattleLayers {
  static constexpr int Default = Layers::kDefault;
  /// The two sides' hit colliders; the soldier's cover is on his.
  static inline const int Player = Layers::Index("Player");
  static inline const int Enemy = Layers::Index("Enemy");
  /// The generous volumes that only the aim ray tests.
  static inline const int AimBody = Layers::Index("AimBody");
  /// The first-person weapons, which only the weapon camera sees.
  static inline const int ArmGun = Layers::Index("ArmGun");
  static inline const int Bullet = Layers::Index("Bullet");
  /// The enemies' cover, and loose props that bullets and blasts push.
  static inline const int Bunker = Layers::Index("Bunker");
  /// The moving ground of vehicle stages.
  static inline const int ConveyorBelt = Layers::Index("ConveyorBelt");
};

}  // namespace kestrow
