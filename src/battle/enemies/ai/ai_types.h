#pragma once

#include <string_view>

#include "battle/session/actors/human.h"

namespace kestrow {

/// What a fighter's body kind decides wherever it is hit, blown up, killed, aimed at or moved. The rows stand beside
/// the AI types, in `ai_types.cpp`.
struct BodyKind {
  enum class Death {
    Ragdoll,    ///< goes limp, then shows its death effect
    Wreck,      ///< falls out of the air broken
    Clip,       ///< plays its dying clip
    AtOnce,     ///< shows its death effect at once
    Left,       ///< its AI sees to what remains
    WithDelay,  ///< shows its death effect a little later
  };
  /// What a blast finds behind one of its colliders.
  enum class Blast {
    PartOnly,     ///< the shootable part, never the body
    Riders,       ///< the body and every rider on the way up to it
    Armour,       ///< the armour on the way up, then the body; until that is gone only the armour feels a blast
    PartAndBody,  ///< the shootable part, then the body
    Body,
  };
  /// Where a drone aims at it.
  enum class Aim { Chest, Hull, BelowHull };

  EHumanType type;
  Death death = Death::WithDelay;
  Blast blast = Blast::Body;
  Aim aim = Aim::Chest;
  /// Stays in the scene after its death effect.
  bool staysAsWreck = false;
  /// Turns to face the soldier, and to face where it runs.
  bool turnsToSoldier = true, facesItsRun = true;
  /// Its long dodge is a leap.
  bool leaps = false;
  /// Has one idle more, always reports its distance, and may move on a vehicle stage.
  bool hovers = false;
  /// A figure named "role" rides in it: its ragdoll is made from that, and a grenade is thrown at it.
  bool hasPilot = false;
  /// Its agent stops when it is killed.
  bool stopsWhenKilled = true;
  /// A kill is confirmed with its cry.
  bool criesWhenKilled = true;
  /// The last kill of a boss slows the stage down.
  bool slowsLastKill = true;
  /// Its node goes out the moment it dies.
  bool vanishes = false;
  /// Its death is reported to the vehicle that carries it.
  bool tellsCarrier = true;
  /// A box of gifts: bullets pass it unsplit, and its end is no kill.
  bool isGift = false;
};

const BodyKind& BodyKindOf(EHumanType type);

/// What an AI type asks of the stage that it is put on.
struct AITraits {
  /// Fights from a stop point.
  bool takesCover = false;
  /// Needs no seat on a vehicle stage.
  bool flies = false;
};

/// No traits for a type that is not an AI type of a person, such as a vehicle's.
AITraits AITraitsOf(std::string_view aiType);

}  // namespace kestrow
