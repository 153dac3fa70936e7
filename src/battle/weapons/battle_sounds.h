#pragma once

#include <string>

#include "base/math.h"
#include "battle/weapons/weapon_property.h"
#include "core/sound/sound_config.h"
#include "core/sound/sound_manager.h"

namespace kestrow {

/// The sounds of weapons and of what they hit.
struct BattleSounds {
  /// Plays a sound that comes from `position`.
  static void Play(ESoundGroup group, Vec3 position, const std::string& address, bool varyPitch = false);
  /// Plays one layer of the soldier's own shot, which is heard the same from everywhere.
  static void PlayShotLayer(ESoundGroup group, Vec3 position, const std::string& address);
  /// A footstep from a list whose first four takes are the soldier's and whose next four are the enemies'.
  static void PlayStep(Vec3 position, const std::string& address, bool isSoldier, bool varyPitch);
  /// Wood, metal and stone ring; other surfaces are silent.
  static void PlayImpact(MaterialType surface, Vec3 position);
  static void PlayExplosion(Vec3 position);
  /// The list of impacts, which also holds the confirmations of a hit and of a kill. Null until it has loaded.
  static std::shared_ptr<SoundListObj> Impacts();
  /// Loads the impacts and the explosion.
  static void Preload();
};

}  // namespace kestrow
