/*
 * Keeps the resource addresses of the enemies' sounds in one place, shared by whatever includes
 * it.
 */
#pragma once

/// The addresses of the enemies' own sounds.
namespace kestrow::enemy_sound {

inline constexpr const char* kStep = "r:sounds/NPC/NpcFootStep/NpcFootStep";
inline constexpr const char* kDeath = "r:sounds/NPC/NpcDeath/NpcDeath";
inline constexpr const char* kIdleLine = "r:sounds/NPC/NpcLine/NPCLineIdle";
inline constexpr const char* kFireLine = "r:sounds/NPC/NpcLine/NPCLineFire";
inline constexpr const char* kGrenadeLine = "r:sounds/NPC/NpcLine/NPCLineGrenade";
inline constexpr const char* kRocketLine = "r:sounds/NPC/NpcLine/NPCLineRPG";
// The list is kept by hand: a sound added above joins it when it is named here too. kStomp and
// kRupture stay out of it.
inline constexpr const char* kOfEveryone[] = {kStep, kDeath, kIdleLine, kFireLine, kGrenadeLine, kRocketLine};

inline constexpr const char* kStomp = "r:sounds/NPC/Mech/Stomp";
inline constexpr const char* kRupture = "r:sounds/Explosion/Rupture";

}  // namespace kestrow::enemy_sound
