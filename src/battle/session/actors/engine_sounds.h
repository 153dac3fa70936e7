#pragma once

namespace kestrow {

class Human;

enum class PlayerVecicleType { Boat, Vehicle };
enum class PlayerSoundType { Idle, SpeedUp, Stop };
enum class NpcVecicleType { Boat, Choper, Vehicle };
enum class NpcSoundType { Crash, Idle };

// A fighter has one engine sound at a time: each replaces the last. `Idle` loops, and the others play once.

struct PlayerSoundUtil {
  static void PlaySound(Human& player, PlayerSoundType type, PlayerVecicleType vehicle);
};

struct NpcSoundUtil {
  static void PlaySound(Human& enemy, NpcSoundType type, NpcVecicleType vehicle);
};

}  // namespace kestrow
