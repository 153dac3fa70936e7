#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/enum_names.h"
#include "engine/scene/component.h"

// The markers of a stage's layout. The battle finds its places by looking for these components in the scene.

namespace kestrow {

/// Stands for the template of a scene-object row, which is put under this node when the stage loads.
struct PrefabLoader : Component {
  void Describe(Fields& f) override;
  int TypeId = 0;
};

/// A piece of scenery, and the stop points that it shelters.
struct MeshPoint : Component {
  void Describe(Fields& f) override;
  std::vector<int> StopPointIdList;
};

/// The soldier's cover.
struct ShelterPoint : Component {};
/// His place on the transport vehicle.
struct MainSpawnPoint : Component {};
/// Where he goes for the skill roll.
struct SlotMachinePoint : Component {};
/// What he runs toward when the stage is over.
struct FinishPoint : Component {};
struct ExploderPoint : Component {};
struct LookAtPoint : Component {};
struct AITargetPoint : Component {};

/// Where enemies of one spawn group appear.
struct SpawnPoint : Component {
  void Describe(Fields& f) override;
  int CreateType = 0;
};

/// Where an enemy takes up position.
struct AIStopPoint : Component {
  void Describe(Fields& f) override;
  int Id = 0;
  /// Set, for the rest of the stage, when the cover in front of it breaks.
  bool IsInvalid = false;
};

enum class PlateType { Ground, PetrolStation };
KESTROW_ENUM_NAMES(PlateType, Ground, PetrolStation);

/// A stretch of a vehicle stage's moving ground.
struct PlatePoint : Component {
  void Describe(Fields& f) override;
  PlateType Type = PlateType::Ground;
};

enum class AirdropType { Exploder, Skill };
KESTROW_ENUM_NAMES(AirdropType, Exploder, Skill);

/// A crate that airdrops are copied from.
struct AirdropPoint : Component {
  void Describe(Fields& f) override;
  /// Plays the crate's fall, then runs `onFinish`; at once when it has none.
  void Play(Action onFinish);

  AirdropType Type = AirdropType::Exploder;
};

/// Where a crate or a bonus box lands.
struct AirdropDestination : Component {
  bool Using = false;
  AirdropType UsingType = AirdropType::Exploder;
};

}  // namespace kestrow
